#pragma once

#include <QColor>
#include <QWidget>

// A character drawn as bold text in a glyph box where a time glyph image is missing,
// optionally on a pale rounded background that hugs the text and its 4-pixel inset.
class TextGlyph : public QWidget {
    Q_OBJECT
public:
    TextGlyph(const QString& text, const QColor& color, const QColor& background, const QSizeF& box,
        QWidget* parent = nullptr);

    QString text() const { return m_text; }
    QColor color() const { return m_color; }
    QColor background() const { return m_background; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_color;
    QColor m_background;
};
