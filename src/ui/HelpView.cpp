/*
 * Builds a fixed-size help sheet with a header (title and a drawn close icon), a divider, the help
 * text as scrollable HTML, a footer (version, homepage and mail links) and a close button. Both
 * close controls emit dismissRequested. On each language change, rebuild deletes the whole content
 * widget and builds a new one, so every text is looked up again.
 */
#include "ui/HelpView.h"
#include "ui/widgets/ViewStyle.h"

#include "localization/LocalizationManager.h"
#include "platform/BuildInfo.h"
#include "platform/Bundle.h"
#include "platform/NotificationCenter.h"
#include "platform/StringFormat.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString localized(const char* key)
{
    // Uses the in-app localization; the footer's version and link texts use the system bundle
    // instead.
    return LocalizationManager::shared().localizedString(QString::fromUtf8(key));
}

QFont scaled(const QFont& base, qreal factor)
{
    QFont font(base);
    font.setPointSizeF(base.pointSizeF() * factor);
    return font;
}

// An outlined circle with a cross, like the system's "xmark.circle".
QIcon closeIcon(int size, const QColor& color)
{
    QPixmap pixmap = ViewStyle::transparentPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is at least 1.2 pixels and grows with the icon; for example, size 28 gives 2.0.
    const qreal pen = std::max(1.2, size / 14.0);
    painter.setPen(QPen(color, pen, Qt::SolidLine, Qt::RoundCap));
    // The circle is inset by half the pen plus half a pixel so the stroke stays inside the pixmap;
    // for example, size 28 with pen 2 gives a 25 by 25 circle at 1.5, 1.5.
    const QRectF circle(pen / 2 + 0.5, pen / 2 + 0.5, size - pen - 1, size - pen - 1);
    painter.drawEllipse(circle);
    // The cross ends 34% in from each edge; at size 28 that is about 9.5 pixels.
    const qreal inset = size * 0.34;
    painter.drawLine(QPointF(inset, inset), QPointF(size - inset, size - inset));
    painter.drawLine(QPointF(size - inset, inset), QPointF(inset, size - inset));
    return QIcon(pixmap);
}

// The help text as paragraphs; a paragraph whose first line ends without punctuation
// and is followed by more lines is a section: that line becomes its heading.
QString helpHtml(const QString& text, const QFont& headline, bool rightToLeft)
{
    // A paragraph that starts with a Latin name ("Inkovara ...") would otherwise read
    // left to right, and its bullet lines with it.
    const QString dir = rightToLeft ? QStringLiteral(" dir=\"rtl\"") : QStringLiteral(" dir=\"ltr\"");
    QString html;
    // Paragraphs are separated by one blank line; extra newlines leave empty lines at the start of
    // the next paragraph.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    for (const QString& paragraph : paragraphs) {
        QStringList lines = paragraph.split(QLatin1Char('\n'));
        const QString first = lines.value(0).trimmed();
        // "Printing\nSome text." makes "Printing" a heading; "Note:\nText" does not, because the
        // colon is punctuation; a single-line paragraph never does.
        const bool heading = lines.size() > 1 && !first.isEmpty() && !first.back().isPunct();
        if (heading) {
            html += QStringLiteral(
                "<p%3 style=\"margin-top: 12px; margin-bottom: 2px; font-weight: bold; font-size: %1px;\">%2</p>")
                        .arg(headline.pixelSize() > 0 ? headline.pixelSize() + 1 : 14)
                        .arg(first.toHtmlEscaped(), dir);
            // The heading line is dropped from the body, whose zero top margin then keeps it close
            // under the heading.
            lines.removeFirst();
        }
        QStringList escaped;
        // Each line is escaped, so markup in a translation shows as text, and lines are joined
        // with <br>.
        for (const QString& line : lines)
            escaped.append(line.toHtmlEscaped());
        html += QStringLiteral("<p%3 style=\"margin-top: %1px; margin-bottom: 0px;\">%2</p>")
                    .arg(heading ? 0 : 8)
                    .arg(escaped.join(QStringLiteral("<br>")), dir);
    }
    return html;
}

QLabel* linkLabel(const QString& text, const QString& href, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(parent);
    ViewStyle::setTextColor(label, color);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Link, color);
    label->setPalette(palette);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<a href=\"%1\" style=\"color: %2; text-decoration: none;\">%3</a>")
                       .arg(href.toHtmlEscaped(), color.name(), text.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Activation is handled by the linkActivated connection below, which opens the address with
    // QDesktopServices.
    label->setOpenExternalLinks(false);
    label->setCursor(Qt::PointingHandCursor);
    ViewStyle::addFocusRing(label);
    label->setFont(scaled(label->font(), 0.85));
    QObject::connect(
        label, &QLabel::linkActivated, label, [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    return label;
}

} // namespace

HelpView::HelpView(UpdaterManager* updaterManager, QWidget* parent)
    : QWidget(parent)
    , m_updaterManager(updaterManager)
    , m_layout(new QVBoxLayout(this))
{
    // The sheet's own size; as a sheet it grows to cover a taller popover.
    setFixedSize(400, 350);
    m_layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
    NotificationCenter::defaultCenter().addObserver(
        NotificationName::languageChanged, this, [this](const Notification&) { rebuild(); });
}

void HelpView::rebuild()
{
    // Each rebuild gets a fresh identifier.
    m_refreshView = QUuid::createUuid();
    // Deleting the previous content also removes it from the layout, so the new content takes its
    // place rather than stacking below it.
    delete m_content;
    m_content = buildContent();
    m_layout->addWidget(m_content);
}

QWidget* HelpView::buildContent()
{
    auto* content = new QWidget(this);
    auto* stack = new QVBoxLayout(content);
    stack->setSpacing(16);
    stack->setContentsMargins(16, 16, 16, 16);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(localized("Help Title"), content);
    title->setObjectName(QStringLiteral("title"));
    title->setTextFormat(Qt::PlainText);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    auto* closeIconButton = new QToolButton(content);
    closeIconButton->setObjectName(QStringLiteral("closeIconButton"));
    closeIconButton->setAutoRaise(true);
    closeIconButton->setAccessibleName(localized("Close"));
    // The icon size is the line height of the title font enlarged by 1.3.
    const int iconSize = QFontMetrics(scaled(title->font(), 1.3)).height();
    // The colour comes from the palette at build time, so it only changes on a rebuild.
    closeIconButton->setIcon(closeIcon(iconSize, palette().color(QPalette::WindowText)));
    closeIconButton->setIconSize(QSize(iconSize, iconSize));
    closeIconButton->setStyleSheet(QStringLiteral("QToolButton { padding: 0; }"));
    ViewStyle::addFocusRing(closeIconButton);
    connect(closeIconButton, &QToolButton::clicked, this, &HelpView::dismissRequested);
    header->addWidget(title);
    header->addStretch();
    header->addWidget(closeIconButton);
    stack->addLayout(header);

    auto* divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    stack->addWidget(divider);

    auto* scroll = new QScrollArea(content);
    scroll->setObjectName(QStringLiteral("helpScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    ViewStyle::addFocusRing(scroll);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QString helpContent = localized("Help Content");
    // Created without a parent; setWidget below hands it to the scroll area, which then owns it.
    auto* helpText = new QLabel;
    helpText->setObjectName(QStringLiteral("helpContent"));
    // Escaped text in paragraphs, its section names as headings.
    helpText->setTextFormat(Qt::RichText);
    helpText->setText(helpHtml(helpContent, ViewStyle::headlineFont(), LocalizationManager::shared().isRightToLeft()));
    // The unescaped source text is kept alongside the rendered HTML as the "plainText" property.
    helpText->setProperty("plainText", helpContent);
    helpText->setWordWrap(true);
    helpText->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    helpText->setContentsMargins(0, 0, 4, 8);
    helpText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    scroll->setWidget(helpText);
    stack->addWidget(scroll, 1);

    // The version and the two links read as one group: their own small gaps, not the
    // stack's, leave the help text the height.
    auto* footnotes = new QVBoxLayout;
    footnotes->setSpacing(0);
    const std::optional<QVariant> version = Bundle::main().infoValue(InfoKey::shortVersion);
    // The version line appears only when the info value exists and holds a string.
    if (version && version->typeId() == QMetaType::QString) {
        auto* versionLabel
            = new QLabel(StringFormat::format(
                             Bundle::main().localizedString(QStringLiteral("About_Version")), { version->toString() }),
                content);
        versionLabel->setObjectName(QStringLiteral("versionLabel"));
        versionLabel->setTextFormat(Qt::PlainText);
        versionLabel->setFont(scaled(versionLabel->font(), 0.85));
        versionLabel->setContentsMargins(0, 0, 0, 4);
        ViewStyle::setTextColor(versionLabel, ViewStyle::secondaryTextColor(versionLabel));
        footnotes->addWidget(versionLabel, 0, Qt::AlignHCenter);
    }

    const QString homepage = QStringLiteral(INKOVARA_HOMEPAGE);
    const QColor background = palette().color(QPalette::Window);
    QLabel* homepageLink
        = linkLabel(Bundle::main().localizedString(homepage), homepage, ViewStyle::systemBlue(background), content);
    homepageLink->setObjectName(QStringLiteral("homepageLink"));
    homepageLink->setContentsMargins(0, 0, 0, 4);
    footnotes->addWidget(homepageLink, 0, Qt::AlignHCenter);

    const QString email = QStringLiteral(INKOVARA_SUPPORT_EMAIL);
    // The displayed text comes from the address itself; the target adds the "mailto:" scheme.
    QLabel* mailLink = linkLabel(Bundle::main().localizedString(email), QStringLiteral("mailto:") + email,
        ViewStyle::systemGray(background), content);
    mailLink->setObjectName(QStringLiteral("mailLink"));
    mailLink->setContentsMargins(0, 0, 0, 8);
    footnotes->addWidget(mailLink, 0, Qt::AlignHCenter);
    stack->addLayout(footnotes);

    auto* close = new QPushButton(localized("Close"), content);
    close->setObjectName(QStringLiteral("closeButton"));
    // This button and the icon button emit the same signal; what dismisses the sheet is left to
    // the listener.
    connect(close, &QPushButton::clicked, this, &HelpView::dismissRequested);
    stack->addWidget(close, 0, Qt::AlignHCenter);
    return content;
}
