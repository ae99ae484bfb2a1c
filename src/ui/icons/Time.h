#pragma once

#include "ui/icons/IconView.h"

#include <QStringList>

#include <optional>

// A time of day drawn from glyph images (t0.svg to t9.svg, tt.svg for the colon,
// t10.svg for "?"): five cells, HH:MM, centred in `width` x `height`. The text is read
// as up to four characters without a colon; missing images become text glyphs.
class Time : public IconView {
    Q_OBJECT
public:
    Time(const QString& timeString, qreal width, qreal height, QWidget* parent = nullptr);

    static std::optional<IconImage> loadTimeImage(const QString& suffix);
    // The five texts drawn, one per cell: the first four user-perceived characters
    // (padded in front with "0") with ":" between the second and the third.
    static QStringList timeCharacters(const QString& timeString);

protected:
    void makeContent(QWidget* content) override;

private:
    QWidget* makeGlyph(const QString& character, QWidget* parent) const;

    QString m_timeString;
    QSizeF m_box;
};
