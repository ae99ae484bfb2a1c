/*
 * Base widget for the icon views: a fixed-size layout holding one content widget that subclasses
 * fill in makeContent. reload() deletes the old content and builds a new one. Each subclass
 * constructor calls it after setting its own fields, since IconView's constructor cannot reach the
 * subclass's override. The static helpers turn lengths into whole pixels and build the
 * image-or-placeholder stacks the subclasses share.
 */
#include "ui/icons/IconView.h"

#include "platform/Bundle.h"
#include "ui/icons/ImageBox.h"
#include "ui/icons/PlaceholderBox.h"
#include "ui/widgets/ViewStyle.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtMath>

IconView::IconView(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The view takes exactly its content's size hint, so it follows the content through each
    // reload.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void IconView::reload()
{
    if (m_content) {
        // The old content is removed and deleted before the new one is added, so the layout never
        // holds both.
        layout()->removeWidget(m_content);
        delete m_content;
    }
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    // makeContent receives a widget with no layout, and each implementation installs its own.
    makeContent(m_content);
    layout()->addWidget(m_content);
    // Takes the content's size now, not at the first show.
    layout()->activate();
}

QSize IconView::pixels(const QSizeF& size)
{
    return { pixels(size.width()), pixels(size.height()) };
}

int IconView::pixels(qreal length)
{
    // Negative or not-a-number lengths draw nothing rather than fail.
    return length > 0 ? qRound(length) : 0;
}

QColor IconView::placeholderGray(qreal opacity)
{
    QColor gray(Qt::gray);
    gray.setAlphaF(opacity);
    return gray;
}

QString IconView::uiText(const QString& text)
{
    return Bundle::main().localizedString(text);
}

QLabel* IconView::caption(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("caption"));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // Captions take the secondary text colour from ViewStyle.
    ViewStyle::setTextColor(label, ViewStyle::secondaryTextColor(label));
    return label;
}

void IconView::makeSymbol(
    QWidget* content, const std::optional<IconImage>& image, const QSizeF& box, const QString& fileName)
{
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    // With an image, only the image box is added. Without one, a placeholder with the localized
    // failure text goes above the file-name caption, 10 pixels apart.
    if (image) {
        stack->addWidget(new ImageBox(*image, box, content), 0, Qt::AlignCenter);
        return;
    }
    stack->addWidget(new PlaceholderBox(box, 0, uiText(QStringLiteral("图片加载失败")), content), 0, Qt::AlignCenter);
    stack->addWidget(caption(fileName, ViewStyle::captionFont(), content), 0, Qt::AlignHCenter);
}

void IconView::makeNumbered(
    QWidget* content, const std::optional<IconImage>& image, const QSizeF& box, const QString& fileName)
{
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    if (image) {
        stack->addWidget(new ImageBox(*image, box, content), 0, Qt::AlignCenter);
        return;
    }
    // The numbered variant has 4-pixel rounded corners, no text inside, 4-pixel spacing and the
    // smaller second caption font.
    stack->addWidget(new PlaceholderBox(box, 4, QString(), content), 0, Qt::AlignCenter);
    stack->addWidget(caption(fileName, ViewStyle::caption2Font(), content), 0, Qt::AlignHCenter);
}
