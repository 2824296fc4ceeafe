#pragma once
#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the device's browser and mail program: remembers every link it is asked to open.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};
