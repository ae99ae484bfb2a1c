#include "ui/SimplyNextPrintView.h"

#include "humidity/HumidityService.h"
#include "platform/Bundle.h"
#include "platform/Calendar.h"
#include "platform/Clock.h"
#include "schedule/AppContext.h"
#include "schedule/ScheduleManager.h"
#include "ui/icons/CalendarSymbol.h"
#include "ui/icons/IconImage.h"
#include "ui/icons/IconView.h"
#include "ui/icons/ImageBox.h"
#include "ui/widgets/ViewStyle.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr qreal cornerRadius = 12;

bool onDarkDesktop(const QWidget* widget)
{
    return widget->palette().color(QPalette::Window).lightnessF() < 0.5;
}

// The card's fill: the design's light tint on a light desktop; on a dark one a faint
// lift of the dark window, so the card follows the desktop's palette as the rest does.
QColor cardFill(const QWidget* widget)
{
    return onDarkDesktop(widget) ? QColor::fromRgbF(1, 1, 1, 0.06f) : QColor::fromRgbF(0.95f, 0.95f, 0.95f, 0.4f);
}

// What the texts are read against: the fill over the window behind the card.
QColor cardBackground(const QWidget* widget)
{
    const QColor mixed = ViewStyle::blended(cardFill(widget), widget->palette().color(QPalette::Window));
    // The popover may paint its window a shade off the palette's colour: leave room for it.
    return onDarkDesktop(widget) ? mixed.lighter(115) : mixed.darker(110);
}

QColor darkText(const QWidget* widget)
{
    const QColor text
        = onDarkDesktop(widget) ? widget->palette().color(QPalette::WindowText) : QColor::fromRgbF(0.2f, 0.2f, 0.2f);
    return ViewStyle::readableColor(text, cardBackground(widget));
}

QColor secondaryText(const QWidget* widget)
{
    QColor color = widget->palette().color(QPalette::WindowText);
    color.setAlphaF(0.55f);
    return ViewStyle::readableColor(color, cardBackground(widget));
}

QLabel* label(const QString& text, const QFont& font, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    // A plain label aligns by its text's own direction: an English title or basis line
    // in a right-to-left popover would sit at the left. It starts at the leading edge.
    label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter
        | (parent->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    return label;
}

} // namespace

SimplyNextPrintView::SimplyNextPrintView(ScheduleManager* scheduleManager, const QSizeF& iconSize, QWidget* parent)
    : QWidget(parent)
    , m_scheduleManager(scheduleManager)
    , m_iconSize(iconSize)
{
    setObjectName(QStringLiteral("nextPrintCard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 26));
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 1);
    setGraphicsEffect(shadow);

    connect(m_scheduleManager, &ScheduleManager::isEnabledChanged, this, &SimplyNextPrintView::rebuild);
    connect(m_scheduleManager, &ScheduleManager::nextPrintDateChanged, this, &SimplyNextPrintView::rebuild);
    connect(m_scheduleManager, &ScheduleManager::scheduleOptionChanged, this, &SimplyNextPrintView::rebuild);
    rebuild();
}

void SimplyNextPrintView::rebuild()
{
    if (!m_scheduleManager)
        return;
    QWidget* old = m_content;
    m_content = makeContent();
    if (old) {
        delete layout()->replaceWidget(old, m_content); // the old layout item is ours to free
        delete old;
    } else {
        layout()->addWidget(m_content);
    }
}

std::optional<QDateTime> SimplyNextPrintView::shownDate() const
{
    if (!m_scheduleManager)
        return std::nullopt;
    if (m_scheduleManager->scheduleOption().type != ScheduleType::automatic)
        return m_scheduleManager->nextPrintDate();
    if (AppContext* delegate = m_scheduleManager->appDelegate()) {
        if (HumidityService* fetcher = delegate->fetcher()) {
            if (std::optional<QDateTime> eta = fetcher->nextPrintETA())
                return eta;
        }
    }
    if (std::optional<QDateTime> next = m_scheduleManager->nextPrintDate())
        return next;
    return Clock::now();
}

QWidget* SimplyNextPrintView::makeContent()
{
    const bool automatic = m_scheduleManager->scheduleOption().type == ScheduleType::automatic;
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("cardContent"));
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    // Title, in the system's language rather than the in-app one.
    QLabel* title = label(Bundle::main().localizedString(automatic ? QStringLiteral("Next Auto Print (ETA):")
                                                                   : QStringLiteral("Next Auto Print:")),
        ViewStyle::systemFont(16), QStringLiteral("cardTitle"), content);
    ViewStyle::setTextColor(title, darkText(this));
    stack->addWidget(title);
    stack->addSpacing(4 + 12);

    auto* iconRow = new QHBoxLayout;
    iconRow->setContentsMargins(0, 0, 0, 0);
    iconRow->setSpacing(16);
    iconRow->addWidget(iconView(content), 0, Qt::AlignVCenter);
    iconRow->addWidget(nextPrintDateView(content), 0, Qt::AlignVCenter);
    iconRow->addStretch(1);
    stack->addLayout(iconRow);
    // The basis line is drawn 4 closer to the row above, under the date.
    stack->addSpacing(12 - 4);

    QLabel* basis
        = label(basisDescription(), ViewStyle::systemFont(12, QFont::Light), QStringLiteral("cardBasis"), content);
    ViewStyle::setTextColor(basis, secondaryText(this));
    // Indented on the leading side, whichever that is, so it starts under the date.
    auto* basisRow = new QHBoxLayout;
    basisRow->setContentsMargins(0, 0, 0, 0);
    basisRow->setSpacing(0);
    basisRow->addSpacing(IconView::pixels(m_iconSize.width() + 16));
    basisRow->addWidget(basis, 1);
    stack->addLayout(basisRow);
    return content;
}

QWidget* SimplyNextPrintView::iconView(QWidget* parent) const
{
    // Read afresh every time the content is made.
    if (std::optional<IconImage> image = IconImage::lookup(
            QStringLiteral("SimplyNextPrint"), QStringLiteral("svg"), QStringLiteral("无法找到SVG文件"), true))
        return new ImageBox(*image, m_iconSize, parent);
    return new CalendarSymbol(m_iconSize, darkText(this), parent);
}

QWidget* SimplyNextPrintView::nextPrintDateView(QWidget* parent) const
{
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("nextPrintDateView"));
    auto* row = new QHBoxLayout(view);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    const QFont bold = ViewStyle::systemFont(20, QFont::Bold);

    const std::optional<QDateTime> date = shownDate();
    if (!date) {
        QLabel* none = label(Bundle::main().localizedString(QStringLiteral("Not scheduled")), bold,
            QStringLiteral("notScheduled"), view);
        ViewStyle::setTextColor(none, darkText(this));
        row->addWidget(none, 0, Qt::AlignVCenter);
        return view;
    }
    // A new formatting for each text, in the current locale and time zone.
    QLabel* day
        = label(Calendar::current().format(*date, QStringLiteral("MMM d")), bold, QStringLiteral("cardDate"), view);
    ViewStyle::setTextColor(day, darkText(this));
    row->addWidget(day, 0, Qt::AlignVCenter);
    QLabel* time = label(Calendar::current().format(*date, QStringLiteral("HH:mm")), ViewStyle::systemFont(14),
        QStringLiteral("cardTime"), view);
    ViewStyle::setTextColor(time, secondaryText(this));
    time->setContentsMargins(0, 2, 0, 0);
    row->addWidget(time, 0, Qt::AlignVCenter);
    return view;
}

QString SimplyNextPrintView::basisDescription() const
{
    switch (m_scheduleManager->scheduleOption().type) {
    case ScheduleType::automatic:
        return QStringLiteral("Based on humidity");
    case ScheduleType::daily:
        return QStringLiteral("Based on daily schedule");
    case ScheduleType::weekly:
        return QStringLiteral("Based on weekly schedule");
    case ScheduleType::monthly:
        return QStringLiteral("Based on monthly schedule");
    }
    return {};
}

void SimplyNextPrintView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cardFill(this));
    painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
}
