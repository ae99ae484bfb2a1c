#pragma once

#include "ui/icons/IconImage.h"

#include <QWidget>

#include <optional>

class QLabel;

// Base of the icon views: a widget whose content is made from the bundle's image
// files. The content is made when the view is created and again at each reload();
// every making forms the resource names anew and reads the files again, so a file
// added or removed since shows at once.
class IconView : public QWidget {
    Q_OBJECT
public:
    void reload();

    // Lengths are device-independent pixels; widgets take whole ones.
    static QSize pixels(const QSizeF& size);
    static int pixels(qreal length);
    // Gray at an opacity, the placeholders' fill.
    static QColor placeholderGray(qreal opacity);
    // A placeholder text: looked up in the system language's table, else as written.
    static QString uiText(const QString& text);

protected:
    explicit IconView(QWidget* parent);
    // Fills the fresh, empty `content` widget.
    virtual void makeContent(QWidget* content) = 0;
    // A file-name caption under a placeholder.
    static QLabel* caption(const QString& text, const QFont& font, QWidget* parent);
    // The image in a `box`; without it, a gray box saying "图片加载失败" over the file name.
    static void makeSymbol(
        QWidget* content, const std::optional<IconImage>& image, const QSizeF& box, const QString& fileName);
    // The image in a `box`; without it, a rounded gray box over the file name.
    static void makeNumbered(
        QWidget* content, const std::optional<IconImage>& image, const QSizeF& box, const QString& fileName);

private:
    QWidget* m_content = nullptr;
};
