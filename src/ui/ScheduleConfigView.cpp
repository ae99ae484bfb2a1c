/*
 * Builds a fixed-size editor whose controls write straight into the m_ members, and each pick
 * refreshes the summary label. The constructor builds the header, form and summary. syncControls
 * then puts the members into the pickers and hides the day rows that the type does not use.
 * editedOption turns the members into an option that carries only the chosen type's day; it feeds
 * the summary, the save callback and the snapshot taken at the end of construction. saveOnLeaving,
 * reached from Close or from hideEvent, compares against that snapshot and calls the callback at
 * most once per view.
 */
#include "ui/ScheduleConfigView.h"

#include "localization/LocalizationManager.h"
#include "schedule/AppContext.h"
#include "schedule/ScheduleManager.h"
#include "schedule/ScheduleSentence.h"
#include "ui/widgets/SegmentedControl.h"
#include "ui/widgets/ViewStyle.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sunday comes first, so row r of the weekday picker stands for day r + 1: Sunday is 1 and
// Saturday is 7. This matches the + 1 in the picker's handler and the first of 1 in syncControls.
const QStringList weekdayKeys = { QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
    QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday") };

// The picker row for a value, or -1 when the picker has no item for it.
int rowFor(qint64 value, qint64 first, int count)
{
    // Example: value 5 with first 1 and count 7 gives row 4; value 0 or 8 gives -1, which leaves a
    // QComboBox showing no item.
    return (value >= first && value < first + count) ? static_cast<int>(value - first) : -1;
}

} // namespace

ScheduleConfigView::ScheduleConfigView(const ScheduleOption& option, std::function<void(const ScheduleOption&)> onSave,
    ScheduleManager* scheduleManager, QWidget* parent)
    : QWidget(parent)
    , m_selectedType(option.type)
    , m_hour(option.hour)
    , m_minute(option.minute)
    , m_dayOfWeek(option.dayOfWeek.value_or(7))
    , m_dayOfMonth(option.dayOfMonth.value_or(1))
    , m_onSave(std::move(onSave))
    , m_scheduleManager(scheduleManager)
{
    setFont(ViewStyle::bodyFont());
    setFixedSize(400, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(buildHeader());
    layout->addWidget(buildForm());
    layout->addWidget(buildSummary());
    layout->addStretch(1);
    // Order matters here. The pickers must exist before syncControls sets them, and the snapshot
    // is taken from editedOption after that, so it has the same normalised form the leaving check
    // compares with. A daily option that came in with a weekday therefore still counts as
    // unchanged.
    syncControls();
    refreshSummary();
    m_shownOption = editedOption();
}

QString ScheduleConfigView::localized(const QString& key) const
{
    return LocalizationManager::shared().localizedString(key, QString());
}

QWidget* ScheduleConfigView::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    const int pad = ViewStyle::defaultPadding;
    row->setContentsMargins(pad, pad, pad, pad);
    QLabel* title = ViewStyle::selectableLabel(localized(QStringLiteral("Configure Print Schedule")), header);
    title->setFont(ViewStyle::headlineFont());
    row->addWidget(title);
    row->addStretch(1);
    QPushButton* close = ViewStyle::compactButton(localized(QStringLiteral("Close")), header);
    close->setObjectName(QStringLiteral("closeButton"));
    // Not drawn as the default button: that look would hide its focus mark.
    connect(close, &QPushButton::clicked, this, [this] {
        // The save runs before the dismiss signal and sets m_left, so the hideEvent that follows
        // the dismissal does not save a second time.
        saveOnLeaving();
        Q_EMIT dismissRequested();
    });
    row->addWidget(close);
    return header;
}

QComboBox* ScheduleConfigView::picker(
    const QStringList& items, int width, const QString& name, const QString& accessibleName)
{
    auto* combo = new QComboBox(this);
    combo->addItems(items);
    combo->setFixedWidth(width);
    combo->setObjectName(name);
    combo->setAccessibleName(accessibleName);
    ViewStyle::limitDropDown(combo);
    return combo;
}

QWidget* ScheduleConfigView::buildForm()
{
    // The rows sit in one rounded group, divided by thin lines, like a settings form.
    auto* outer = new QWidget(this);
    auto* outerLayout = new QVBoxLayout(outer);
    const int pad = ViewStyle::defaultPadding;
    outerLayout->setContentsMargins(pad, 0, pad, 0);
    auto* form = new QFrame(outer);
    form->setObjectName(QStringLiteral("formGroup"));
    form->setStyleSheet(
        QStringLiteral("QFrame#formGroup { background: rgba(142, 142, 147, 20); border-radius: 8px; }"));
    outerLayout->addWidget(form);
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(12, 12, 12, 12);
    rows->setSpacing(10);

    QStringList typeNames;
    // Segments are added in allCases order, so a segment index is an allCases index; both the
    // activated handler and syncControls rely on that.
    for (ScheduleType type : ScheduleTypes::allCases())
        typeNames.append(ScheduleTypes::displayName(type));
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(ViewStyle::selectableLabel(localized(QStringLiteral("Schedule Type")), form));
    m_typePicker = new SegmentedControl(typeNames, form);
    m_typePicker->setObjectName(QStringLiteral("typePicker"));
    m_typePicker->setAccessibleName(localized(QStringLiteral("Schedule Type")));
    typeRow->addWidget(m_typePicker, 1);
    rows->addLayout(typeRow);
    rows->addSpacing(10);
    rows->addWidget(ViewStyle::divider(form));
    connect(m_typePicker, &SegmentedControl::activated, this, [this](int index) {
        // An index outside allCases keeps the current type; syncControls then shows only the day
        // row the new type needs.
        m_selectedType = ScheduleTypes::allCases().value(index, m_selectedType);
        syncControls();
        refreshSummary();
    });

    QStringList hours;
    for (int h = 0; h < 24; ++h)
        hours.append(QString::number(h));
    QStringList minutes;
    for (int m = 0; m < 60; ++m)
        minutes.append(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(ViewStyle::selectableLabel(localized(QStringLiteral("Time")), form));
    timeRow->addStretch(1);
    // A time reads hour, colon, minute also inside right-to-left text.
    auto* clock = new QWidget(form);
    clock->setObjectName(QStringLiteral("timePickers"));
    clock->setLayoutDirection(Qt::LeftToRight);
    auto* clockRow = new QHBoxLayout(clock);
    clockRow->setContentsMargins(0, 0, 0, 0);
    m_hourPicker = picker(hours, 60, QStringLiteral("hourPicker"), localized(QStringLiteral("Hour")));
    clockRow->addWidget(m_hourPicker);
    clockRow->addWidget(ViewStyle::selectableLabel(QStringLiteral(":"), clock));
    m_minutePicker = picker(minutes, 60, QStringLiteral("minutePicker"), localized(QStringLiteral("Minute")));
    clockRow->addWidget(m_minutePicker);
    timeRow->addWidget(clock);
    rows->addLayout(timeRow);
    connect(m_hourPicker, &QComboBox::activated, this, [this](int index) {
        // Rows 0 to 23 hold the hours in order, so the row index is the hour itself.
        m_hour = index;
        refreshSummary();
    });
    connect(m_minutePicker, &QComboBox::activated, this, [this](int index) {
        m_minute = index;
        refreshSummary();
    });

    QStringList weekdays;
    for (const QString& key : weekdayKeys)
        weekdays.append(localized(key));
    m_dayOfWeekRow = new QWidget(form);
    m_dayOfWeekRow->setObjectName(QStringLiteral("dayOfWeekRow"));
    auto* weekdayColumn = new QVBoxLayout(m_dayOfWeekRow);
    weekdayColumn->setContentsMargins(0, 0, 0, 0);
    weekdayColumn->setSpacing(10);
    weekdayColumn->addWidget(ViewStyle::divider(m_dayOfWeekRow));
    auto* weekdayRow = new QHBoxLayout;
    weekdayColumn->addLayout(weekdayRow);
    weekdayRow->addWidget(ViewStyle::selectableLabel(localized(QStringLiteral("Day of Week")), m_dayOfWeekRow));
    weekdayRow->addStretch(1);
    m_dayOfWeekPicker
        = picker(weekdays, 120, QStringLiteral("dayOfWeekPicker"), localized(QStringLiteral("Day of Week")));
    weekdayRow->addWidget(m_dayOfWeekPicker);
    rows->addWidget(m_dayOfWeekRow);
    connect(m_dayOfWeekPicker, &QComboBox::activated, this, [this](int index) {
        // Row 0 is Sunday, which is stored as 1; see weekdayKeys.
        m_dayOfWeek = index + 1;
        refreshSummary();
    });

    QStringList days;
    for (int d = 1; d <= 31; ++d)
        days.append(QString::number(d));
    // Both day rows are always built, and syncControls decides which one, if any, is visible.
    m_dayOfMonthRow = new QWidget(form);
    m_dayOfMonthRow->setObjectName(QStringLiteral("dayOfMonthRow"));
    auto* monthDayColumn = new QVBoxLayout(m_dayOfMonthRow);
    monthDayColumn->setContentsMargins(0, 0, 0, 0);
    monthDayColumn->setSpacing(10);
    monthDayColumn->addWidget(ViewStyle::divider(m_dayOfMonthRow));
    auto* monthDayRow = new QHBoxLayout;
    monthDayColumn->addLayout(monthDayRow);
    monthDayRow->addWidget(ViewStyle::selectableLabel(localized(QStringLiteral("Day of Month")), m_dayOfMonthRow));
    monthDayRow->addStretch(1);
    m_dayOfMonthPicker
        = picker(days, 60, QStringLiteral("dayOfMonthPicker"), localized(QStringLiteral("Day of Month")));
    monthDayRow->addWidget(m_dayOfMonthPicker);
    rows->addWidget(m_dayOfMonthRow);
    connect(m_dayOfMonthPicker, &QComboBox::activated, this, [this](int index) {
        // Row 0 is the 1st, and the picker lists all 31 days whatever the month's length.
        m_dayOfMonth = index + 1;
        refreshSummary();
    });
    return outer;
}

QWidget* ScheduleConfigView::buildSummary()
{
    auto* outer = new QWidget(this);
    auto* outerLayout = new QVBoxLayout(outer);
    const int pad = ViewStyle::defaultPadding;
    outerLayout->setContentsMargins(pad, 0, pad, 0);

    auto* box = new QFrame(outer);
    box->setObjectName(QStringLiteral("summaryBox"));
    box->setStyleSheet(
        QStringLiteral("QFrame#summaryBox { background: rgba(142, 142, 147, 26); border-radius: 8px; }"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(pad, pad, pad, pad);
    column->setSpacing(0);
    QLabel* heading = ViewStyle::selectableLabel(localized(QStringLiteral("Schedule Summary")), box);
    heading->setFont(ViewStyle::headlineFont());
    column->addWidget(heading);
    column->addSpacing(5);
    m_summary = ViewStyle::selectableLabel(QString(), box);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setWordWrap(true);
    // The summary is in the system's language: English in a right-to-left sheet would
    // otherwise sit at the left. It starts at the sheet's leading edge.
    m_summary->setAlignment(
        Qt::AlignAbsolute | Qt::AlignTop | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    // Readable on the box's tint of the window colour.
    const QColor window = m_summary->palette().color(QPalette::Window);
    const QColor tint(142, 142, 147);
    // The box's tint has an alpha of 26 out of 255, about 0.1, so its colour is estimated as 90
    // percent window and 10 percent grey. On a white window each channel is 0.9 + 0.1 × 0.557 ≈
    // 0.956.
    const QColor boxColor = QColor::fromRgbF(window.redF() * 0.9f + tint.redF() * 0.1f,
        window.greenF() * 0.9f + tint.greenF() * 0.1f, window.blueF() * 0.9f + tint.blueF() * 0.1f);
    QColor secondary = m_summary->palette().color(QPalette::WindowText);
    // The secondary text colour, at 55 percent opacity, goes to ViewStyle::readableColor together
    // with that estimated background, and the result becomes the label's text colour.
    secondary.setAlphaF(0.55);
    ViewStyle::setTextColor(m_summary, ViewStyle::readableColor(secondary, boxColor));
    column->addWidget(m_summary);
    outerLayout->addWidget(box);
    return outer;
}

void ScheduleConfigView::syncControls()
{
    // indexOf gives a qsizetype, which is cast here to the int the control takes.
    m_typePicker->setCurrentIndex(static_cast<int>(ScheduleTypes::allCases().indexOf(m_selectedType)));
    // A stored value outside a picker's range selects no item until the user picks one.
    m_hourPicker->setCurrentIndex(rowFor(m_hour, 0, 24));
    m_minutePicker->setCurrentIndex(rowFor(m_minute, 0, 60));
    // A stored weekday of 7 selects row 6, Saturday; a day of the month of 31 selects row 30.
    m_dayOfWeekPicker->setCurrentIndex(rowFor(m_dayOfWeek, 1, 7));
    m_dayOfMonthPicker->setCurrentIndex(rowFor(m_dayOfMonth, 1, 31));
    // A type other than weekly or monthly shows neither day row.
    m_dayOfWeekRow->setVisible(m_selectedType == ScheduleType::weekly);
    m_dayOfMonthRow->setVisible(m_selectedType == ScheduleType::monthly);
}

void ScheduleConfigView::refreshSummary()
{
    // A long place name without spaces wraps inside the box instead of running out of it.
    m_summary->setText(ViewStyle::breakableText(scheduleSummary()));
}

ScheduleOption ScheduleConfigView::editedOption() const
{
    ScheduleOption option;
    option.type = m_selectedType;
    option.hour = m_hour;
    option.minute = m_minute;
    // The member keeps the weekday while another type is chosen, so switching from weekly to daily
    // and back brings it back; a saved daily option, however, carries no day.
    option.dayOfWeek = m_selectedType == ScheduleType::weekly ? std::optional<qint64>(m_dayOfWeek) : std::nullopt;
    option.dayOfMonth = m_selectedType == ScheduleType::monthly ? std::optional<qint64>(m_dayOfMonth) : std::nullopt;
    return option;
}

void ScheduleConfigView::saveSchedule()
{
    // With no callback set, a save does nothing, including one from saveOnLeaving.
    if (m_onSave)
        m_onSave(editedOption());
}

void ScheduleConfigView::saveOnLeaving()
{
    if (m_left)
        return;
    // The flag is set before the comparison, so even an unchanged first leaving stops every later
    // call from saving.
    m_left = true;
    // Looking at the schedule is not changing it: no write, no re-plan, no log record.
    if (editedOption() != m_shownOption)
        saveSchedule();
}

void ScheduleConfigView::hideEvent(QHideEvent* event)
{
    // A hide sent by the window system is skipped, and so is any hide while the view is its own
    // top-level window; only a hide that comes from a separate enclosing window saves.
    QWidget::hideEvent(event);
    // Hidden by its window closing, not by a window manager minimising it.
    if (!event->spontaneous() && window() != this)
        saveOnLeaving();
}

QString ScheduleConfigView::scheduleSummary() const
{
    // Without a manager or a delegate, describe is given a null fetcher.
    AppContext* delegate = m_scheduleManager ? m_scheduleManager->appDelegate() : nullptr;
    // Unlike the log's sentence, the editor's auto summary ends its suffix with a line break.
    return ScheduleSentence::describe(editedOption(), delegate ? delegate->fetcher() : nullptr, QStringLiteral("\n"));
}
