#pragma once
#include <QUrl>

#include "Screens/BaseScreen.h"

// The credits, with a link to the game's profile page and a mail link to its makers.
class ScrAuthors : public BaseScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrAuthorsBase)

    Q_PROPERTY(QString profileText READ profileText CONSTANT)
    Q_PROPERTY(QString mailText READ mailText CONSTANT)

public:
    explicit ScrAuthors(QQuickItem* parent = nullptr);

    static QUrl profileUrl();
    static QUrl mailUrl();
    QString profileText() const;
    QString mailText() const;

    // Ask the device to open the page, or to start a message in its mail program.
    Q_INVOKABLE bool openProfile();
    Q_INVOKABLE bool openMail();
};
