#pragma once
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// One tile of the rules screen: its picture, the name of its section and whether that section is
// the one shown.
class RulesSection : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RulesSectionBase)

    // The section's id ("bd", "eco", "sci", "war", "tor"); its name follows from it.
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY sectionChanged)
    Q_PROPERTY(QString SectionName READ SectionName NOTIFY sectionChanged)
    Q_PROPERTY(QString img READ img WRITE setImg NOTIFY imgChanged)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setIsSelected NOTIFY isSelectedChanged)

public:
    explicit RulesSection(QQuickItem* parent = nullptr);

    QString section() const { return m_section; }
    void setSection(const QString& s);
    QString SectionName() const;
    QString img() const { return m_img; }
    void setImg(const QString& v);
    bool isSelected() const { return m_selected; }
    void setIsSelected(bool v);

Q_SIGNALS:
    void sectionChanged();
    void imgChanged();
    void isSelectedChanged();

private:
    QString m_section;
    QString m_img;
    bool m_selected = false;
};
