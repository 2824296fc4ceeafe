#pragma once
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The flag of one country (ids 1..20), scaled into the item; nothing for any other id.
class FlagPicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int country READ country WRITE setCountry NOTIFY countryChanged)

public:
    explicit FlagPicture(QQuickItem* parent = nullptr);

    int country() const { return m_country; }
    void setCountry(int id);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void countryChanged();

private:
    int m_country = 0;
};
