#pragma once

#include <QWidget>

// What an icon view draws where its image is missing: a pale gray box, square or
// rounded, with an optional text over its centre.
class PlaceholderBox : public QWidget {
    Q_OBJECT
public:
    PlaceholderBox(const QSizeF& box, qreal cornerRadius, const QString& text = {}, QWidget* parent = nullptr);

    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_cornerRadius;
    QString m_text;
};
