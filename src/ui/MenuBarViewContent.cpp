// Building the popover's content; see MenuBarView.cpp for its bindings and actions.
#include "ui/MenuBarView.h"

#include "localization/LocalizationManager.h"
#include "printing/PrinterManager.h"
#include "schedule/ScheduleManager.h"
#include "ui/CheckForUpdatesView.h"
#include "ui/SimplyNextPrintView.h"
#include "ui/widgets/ElidedLabel.h"
#include "ui/widgets/GreyableButton.h"
#include "ui/widgets/SwitchToggle.h"
#include "ui/widgets/ViewStyle.h"
#include "update/UpdaterManager.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Looks each key up through the shared localization manager at build time, so the rebuild that
// follows a language change reads every text anew.
QString text(const char* key)
{
    return LocalizationManager::shared().localizedString(QString::fromUtf8(key), QString());
}

// The default spacing of a stack of related controls.
constexpr int stackSpacing = 8;

} // namespace

QWidget* MenuBarView::buildContent()
{
    // Clears every pointer to the old content's parts, so the update methods, which return early
    // on null, touch none of the widgets that rebuildContent is about to hide and delete later
    // while the new content is still being built.
    m_printerPicker = nullptr;
    m_defaultPageLabel = nullptr;
    m_fileNameLabel = nullptr;
    m_selectButton = nullptr;
    m_clearButton = nullptr;
    m_switch = nullptr;
    m_cardPlace = nullptr;
    m_printNowButton = nullptr;
    m_printOutcomeLabel = nullptr;

    // Parented to this view; rebuildContent puts it into the view's layout, either in place of the
    // old content or as the first build.
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("popoverContent"));
    auto* column = new QVBoxLayout(content);
    // A little less above and below than at the sides, so the content keeps to 400 px
    // with the taller line heights of common desktop fonts.
    const int pad = ViewStyle::defaultPadding;
    // With a padding of 16, for example, this gives 16 at both sides and 12 above and below.
    column->setContentsMargins(pad, pad - 4, pad, pad - 4);
    column->setSpacing(16);

    QLabel* title = ViewStyle::selectableLabel(text("Inkovara"), content);
    title->setObjectName(QStringLiteral("title"));
    title->setFont(ViewStyle::title3Font());
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addWidget(buildPrinterSection(content));
    column->addWidget(buildPrintFileSection(content));
    column->addWidget(ViewStyle::divider(content));
    column->addWidget(buildAutoPrintRow(content));
    // Kept in a member so rebuildCardPlace can later find its parent (this content) and that
    // parent's column layout, and swap a fresh card into the same slot.
    m_cardPlace = makeCardPlace(content);
    column->addWidget(m_cardPlace);
    column->addWidget(buildScheduleAndLogsRow(content));
    column->addWidget(buildPrintNowButton(content));
    column->addWidget(ViewStyle::divider(content));
    column->addWidget(buildMenuFooter(content));
    return content;
}

QWidget* MenuBarView::buildPrinterSection(QWidget* parent)
{
    auto* section = new QWidget(parent);
    auto* stack = new QVBoxLayout(section);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(stackSpacing);
    stack->addWidget(ViewStyle::selectableLabel(text("Select Printer"), section));
    // Built empty; updatePrinterPicker fills it and sets the current row once rebuildContent has
    // finished the build.
    m_printerPicker = new QComboBox(section);
    m_printerPicker->setObjectName(QStringLiteral("printerPicker"));
    // Sized for about 8 characters, not for the longest printer name, so a long name cannot widen
    // the view past its fixed 300 px.
    m_printerPicker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_printerPicker->setMinimumContentsLength(8);
    ViewStyle::limitDropDown(m_printerPicker);
    // Reacts only to a choice made by the user. An index of -1 (nothing chosen) is ignored. The
    // manager's selectedPrinterChanged then refreshes the picker and Print Now.
    connect(m_printerPicker, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && m_printerPicker)
            m_printerManager->choosePrinter(m_printerPicker->itemText(index));
    });
    stack->addWidget(m_printerPicker);
    return section;
}

QWidget* MenuBarView::buildPrintFileSection(QWidget* parent)
{
    auto* section = new QWidget(parent);
    auto* stack = new QVBoxLayout(section);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(stackSpacing);
    stack->addWidget(ViewStyle::selectableLabel(text("Print File"), section));

    // Drawn as a (do-nothing) button holding the file name and the file buttons.
    auto* fileRow = new QFrame(section);
    fileRow->setObjectName(QStringLiteral("fileRow"));
    // The #fileRow selector styles this frame alone, not the labels and buttons inside it.
    fileRow->setStyleSheet(
        QStringLiteral("QFrame#fileRow { background: palette(button); border: 1px solid palette(mid);"
                       " border-radius: 6px; }"));
    auto* row = new QHBoxLayout(fileRow);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(stackSpacing);

    // Shares the stretching slot with the file name label. updateFileRow shows exactly one of the
    // two, this one only while no custom PDF path is set.
    m_defaultPageLabel = ViewStyle::selectableLabel(text("Default Page"), fileRow);
    m_defaultPageLabel->setObjectName(QStringLiteral("defaultPageLabel"));
    m_defaultPageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The secondary colour is measured against the Button role, because the label sits on the
    // button-coloured frame.
    ViewStyle::setTextColor(m_defaultPageLabel, ViewStyle::secondaryTextColor(m_defaultPageLabel, QPalette::Button));
    row->addWidget(m_defaultPageLabel, 1);

    // Starts empty. updateFileRow gives it only the file's name, without its folder, and hides it
    // again once the path is cleared.
    m_fileNameLabel = new ElidedLabel(QString(), fileRow);
    m_fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    m_fileNameLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(m_fileNameLabel, 1);

    m_selectButton = ViewStyle::compactButton(text("Select"), fileRow);
    m_selectButton->setObjectName(QStringLiteral("selectButton"));
    // The row shows a new path only through customPDFPathChanged and updateFileRow, not through
    // this handler.
    connect(m_selectButton, &QPushButton::clicked, this, [this] { m_printerManager->selectCustomPDF(); });
    row->addWidget(m_selectButton);

    m_clearButton = ViewStyle::compactButton(text("Clear"), fileRow);
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    // clearCustomPDF also clears the saved path and moves the keyboard focus to Select.
    connect(m_clearButton, &QPushButton::clicked, this, &MenuBarView::clearCustomPDF);
    row->addWidget(m_clearButton);

    stack->addWidget(fileRow);
    return section;
}

QWidget* MenuBarView::buildAutoPrintRow(QWidget* parent)
{
    auto* rowWidget = new QWidget(parent);
    auto* row = new QHBoxLayout(rowWidget);
    // The label starts where the other labels do; the switch keeps a little inset.
    row->setContentsMargins(0, 0, 4, 0);
    QLabel* autoPrint = ViewStyle::selectableLabel(text("Auto Print"), rowWidget);
    autoPrint->setObjectName(QStringLiteral("autoPrintLabel"));
    row->addWidget(autoPrint);
    row->addStretch(1);
    m_switch = new SwitchToggle(rowWidget);
    m_switch->setObjectName(QStringLiteral("autoPrintSwitch"));
    m_switch->setAccessibleName(text("Auto Print"));
    // The switch asks; the schedule manager decides and publishes the new position.
    connect(m_switch, &SwitchToggle::toggleRequested, this, [this](bool on) {
        if (on != m_scheduleManager->isEnabled())
            m_scheduleManager->toggleSchedule();
    });
    row->addWidget(m_switch);
    return rowWidget;
}

QWidget* MenuBarView::makeCardPlace(QWidget* parent)
{
    // Made afresh each time, so the card reads the newest estimate. The card is there
    // only while automatic printing is on; otherwise the place is empty and takes no room.
    auto* place = new QWidget(parent);
    place->setObjectName(QStringLiteral("nextPrintCardPlace"));
    auto* placeLayout = new QVBoxLayout(place);
    placeLayout->setContentsMargins(0, 0, 0, 0);
    // With automatic printing off, the layout holds no widget, so the place is hidden and the
    // column leaves no gap for it.
    if (m_scheduleManager->isEnabled())
        placeLayout->addWidget(new SimplyNextPrintView(m_scheduleManager, QSizeF(30, 30), place));
    place->setVisible(placeLayout->count() > 0);
    return place;
}

// Called on isEnabledChanged and etaCalculated. Before the first build there is no place to
// replace.
void MenuBarView::rebuildCardPlace()
{
    if (!m_cardPlace)
        return;
    // Made under the same parent as the old place, so that replaceWidget can set it into the old
    // one's slot in the column.
    QWidget* place = makeCardPlace(m_cardPlace->parentWidget());
    QWidget* old = m_cardPlace;
    m_cardPlace = place;
    if (QLayout* column = old->parentWidget()->layout())
        delete column->replaceWidget(old, place); // the old layout item is ours to free
    // Hidden at once so it is not drawn again before its deferred deletion.
    old->hide();
    old->deleteLater();
    // The window takes the new height now, not at some later turn of the event loop.
    QCoreApplication::sendPostedEvents(window(), QEvent::LayoutRequest);
}

QWidget* MenuBarView::buildScheduleAndLogsRow(QWidget* parent)
{
    auto* rowWidget = new QWidget(parent);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* schedule = new QPushButton(text("Schedule"), rowWidget);
    schedule->setObjectName(QStringLiteral("scheduleButton"));
    // Both buttons get the same fixed width, and the stretch between them pushes them to the two
    // edges of the row.
    schedule->setFixedWidth(120);
    connect(schedule, &QPushButton::clicked, this, &MenuBarView::showScheduleConfig);
    row->addWidget(schedule);
    row->addStretch(1);
    auto* logs = new QPushButton(text("Logs"), rowWidget);
    logs->setObjectName(QStringLiteral("logsButton"));
    logs->setFixedWidth(120);
    connect(logs, &QPushButton::clicked, this, &MenuBarView::showLogs);
    row->addWidget(logs);
    return rowWidget;
}

QWidget* MenuBarView::buildPrintNowButton(QWidget* parent)
{
    auto* rowWidget = new QWidget(parent);
    auto* column = new QVBoxLayout(rowWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // This first title is replaced right away by updatePrintNow, which also sets whether the
    // button is enabled and greyed.
    m_printNowButton = new GreyableButton(text("Print Now"), rowWidget);
    m_printNowButton->setObjectName(QStringLiteral("printNowButton"));
    m_printNowButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The button stays clickable while a print is on its way, so printNow checks isPrintNowBusy
    // itself and ignores the click.
    connect(m_printNowButton, &QPushButton::clicked, this, &MenuBarView::printNow);
    column->addWidget(m_printNowButton);
    // Why the last Print Now failed, or why no print can work at all, wrapped to the
    // popover's width.
    m_printOutcomeLabel = ViewStyle::selectableLabel(QString(), rowWidget);
    m_printOutcomeLabel->setObjectName(QStringLiteral("printOutcomeLabel"));
    m_printOutcomeLabel->setWordWrap(true);
    m_printOutcomeLabel->setFont(ViewStyle::captionFont());
    // Stays hidden until updatePrintNow gives it a non-empty line: a failure reason or the print
    // module's error.
    m_printOutcomeLabel->hide();
    column->addWidget(m_printOutcomeLabel);
    return rowWidget;
}

QWidget* MenuBarView::buildMenuFooter(QWidget* parent)
{
    auto* footer = new QWidget(parent);
    footer->setObjectName(QStringLiteral("menuFooter"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    QPushButton* language = ViewStyle::compactButton(text("Language"), footer);
    language->setObjectName(QStringLiteral("languageButton"));
    connect(language, &QPushButton::clicked, this, &MenuBarView::showLanguageSelector);
    row->addWidget(language);

    // A new update button (and view model) with every build of the footer.
    auto* update = new CheckForUpdatesView(m_updaterManager->updaterController()->updater(), footer);
    update->setObjectName(QStringLiteral("updateButton"));
    // Sized to its title, so its width follows the title in the current language.
    ViewStyle::fitButtonToTitle(update->button());
    row->addWidget(update);

    QPushButton* about = ViewStyle::compactButton(text("About"), footer);
    about->setObjectName(QStringLiteral("aboutButton"));
    connect(about, &QPushButton::clicked, this, &MenuBarView::showHelpView);
    row->addWidget(about);

    // The stretch keeps Language, the update button and About together at the start of the row and
    // pushes Exit to the far end.
    row->addStretch(1);

    QPushButton* exit = ViewStyle::compactButton(text("Exit"), footer);
    exit->setObjectName(QStringLiteral("exitButton"));
    // Readable on the whole face of the button, whose shading runs a little lighter.
    const QColor face = exit->palette().color(QPalette::Button);
    // The colour is read from the palette once, at build time, so it follows a later palette
    // change only after the content is rebuilt.
    ViewStyle::setTextColor(exit, ViewStyle::readableColor(ViewStyle::systemRed(face), face.lighter(150)));
    // Ends the application's event loop directly, without going through any of the managers.
    connect(exit, &QPushButton::clicked, this, [] { QCoreApplication::quit(); });
    row->addWidget(exit);
    return footer;
}
