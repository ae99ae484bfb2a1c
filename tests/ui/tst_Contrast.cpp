// Every text of the popover, its sheets and the update answer keeps 4.5:1 against what
// is drawn behind it, in the light palette and in a dark desktop palette. Text colours
// come from the widgets' palettes (the segmented control's from its pixels); each
// background is read from the rendered window, so tinted boxes and button faces count.
#include "localization/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "printing/PrinterManager.h"
#include "printlog/LogManager.h"
#include "schedule/ScheduleManager.h"
#include "support/TestAppContext.h"
#include "support/WidgetTestMain.h"
#include "ui/HelpView.h"
#include "ui/LanguageSelectorView.h"
#include "ui/LogView.h"
#include "ui/LogViewRowDelegate.h"
#include "ui/MenuBarView.h"
#include "ui/ScheduleConfigView.h"
#include "ui/UpdateResultDialog.h"
#include "ui/widgets/SegmentedControl.h"
#include "ui/widgets/ViewStyle.h"
#include "update/UpdaterManager.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A dark desktop palette covering every role the checked widgets read: text roles near 230 grey on
// backgrounds between 25 and 85.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(43, 43, 43));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(50, 50, 50));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(58, 58, 58));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(47, 101, 202));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(230, 230, 230, 128));
    p.setColor(QPalette::Link, QColor(90, 169, 255));
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(70, 70, 70));
    p.setColor(QPalette::Mid, QColor(85, 85, 85));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::ToolTipBase, QColor(58, 58, 58));
    p.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    p.setColor(QPalette::BrightText, Qt::white);
    return p;
}

// Composites a possibly translucent text colour over an opaque background and returns an opaque
// colour. For example, PlaceholderText (230,230,230, alpha 128) over Base (30,30,30) gives about
// 230·0.502 + 30·0.498 ≈ 130 grey.
QColor blendOver(const QColor& color, const QColor& background)
{
    const float a = color.alphaF();
    return QColor::fromRgbF(color.redF() * a + background.redF() * (1 - a),
        color.greenF() * a + background.greenF() * (1 - a), color.blueF() * a + background.blueF() * (1 - a));
}

// The colour most pixels of the area have: what the text is drawn on.
QColor backgroundIn(const QImage& shot, const QRect& area)
{
    // Pixels are ORed with 0xff000000 so that colours differing only in alpha count as one colour.
    QHash<QRgb, int> counts;
    const QRect clipped = area.intersected(shot.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000u];
    }
    // When the area lies wholly outside the shot, nothing is counted, and the result is QColor(0),
    // opaque black.
    QRgb best = 0;
    int bestCount = -1;
    // The comparison is strict, so on a tie the colour met first in the hash's unspecified order
    // wins.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor(best);
}

// The pixel furthest from the background: the core of the drawn text.
QColor strongestPixel(const QImage& shot, const QRect& area, const QColor& background)
{
    QColor best = background;
    // Starts at ratio 1 with the background itself, so only a pixel scoring above 1 replaces it;
    // if none does, the check compares the background with itself.
    double bestRatio = 1;
    const QRect clipped = area.intersected(shot.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor pixel(shot.pixel(x, y));
            const double ratio = ViewStyle::contrastRatio(pixel, background);
            if (ratio > bestRatio) {
                bestRatio = ratio;
                best = pixel;
            }
        }
    }
    return best;
}

// One text against what lies behind it. The name is only used to label failures.
struct Check {
    QString what;
    QColor text;
    QColor background;
};

// Appends a Check for each visible, enabled widget of a handled type, reading backgrounds from the
// shot. That only works because the window's origin is the shot's origin.
void collect(QWidget* window, const QImage& shot, const QString& view, QList<Check>& checks)
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Hidden, disabled and very narrow widgets are skipped, so none of them is ever checked.
        if (!widget->isVisibleTo(window) || !widget->isEnabled() || widget->width() < 4)
            continue;
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        // Shrinking by 3 pixels on every side leaves out frames and borders, so a button's face
        // colour becomes the most common one.
        const QRect inner = area.adjusted(3, 3, -3, -3);
        // The name has the form view/ClassName#objectName and only appears in failure messages.
        const QString name = view + QLatin1Char('/') + QString::fromLatin1(widget->metaObject()->className())
            + QLatin1Char('#') + widget->objectName();
        // A label's background is read over its whole area, because labels have no face of their
        // own.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty())
                continue;
            const QColor bg = backgroundIn(shot, area);
            // Rich-text labels containing an anchor are checked in the Link colour, not in their
            // foreground role.
            const bool link = label->text().contains(QStringLiteral("<a "));
            const QColor fg = label->palette().color(link ? QPalette::Link : label->foregroundRole());
            checks.append({ name + QLatin1Char(' ') + label->text().left(30), blendOver(fg, bg), bg });
        } else if (qobject_cast<SegmentedControl*>(widget->parentWidget()) && qobject_cast<QAbstractButton*>(widget)) {
            const QColor bg = backgroundIn(shot, inner);
            checks.append({ name + QLatin1Char(' ') + static_cast<QAbstractButton*>(widget)->text(),
                strongestPixel(shot, inner, bg), bg });
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty())
                continue;
            const QColor bg = backgroundIn(shot, inner);
            checks.append({ name + QLatin1Char(' ') + button->text(),
                blendOver(button->palette().color(QPalette::ButtonText), bg), bg });
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            const QColor bg = backgroundIn(shot, inner);
            // An empty field shows its placeholder, so PlaceholderText is checked then and Text
            // otherwise.
            const QPalette::ColorRole role = field->text().isEmpty() ? QPalette::PlaceholderText : QPalette::Text;
            checks.append({ name + QStringLiteral(" placeholder"), blendOver(field->palette().color(role), bg), bg });
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (combo->currentText().isEmpty())
                continue;
            const QColor bg = backgroundIn(shot, inner);
            checks.append({ name + QLatin1Char(' ') + combo->currentText(),
                blendOver(combo->palette().color(QPalette::ButtonText), bg), bg });
        } else if (auto* list = qobject_cast<QListView*>(widget)) {
            // The log rows: message and time drawn by the row delegate on the list's base.
            const QColor bg
                = backgroundIn(shot, QRect(list->viewport()->mapTo(window, QPoint(0, 0)), list->viewport()->size()));
            // Both row texts are checked against the viewport's background, not the frame's. The
            // time colour comes straight from the delegate and is not blended.
            checks.append(
                { name + QStringLiteral(" message"), blendOver(list->palette().color(QPalette::Text), bg), bg });
            checks.append({ name + QStringLiteral(" time"), LogViewRowDelegate::timeColor(list->palette()), bg });
        } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            // Tree rows are read the same way, from the viewport's area inside the frame.
            const QColor bg
                = backgroundIn(shot, QRect(tree->viewport()->mapTo(window, QPoint(0, 0)), tree->viewport()->size()));
            checks.append({ name + QStringLiteral(" rows"), blendOver(tree->palette().color(QPalette::Text), bg), bg });
        }
    }
}

// A fixed timestamp, so log rows render the same in every run.
PrintLog record(qint64 id, const QString& message)
{
    return PrintLog { id, QDateTime(QDate(2025, 6, 15), QTime(6, 0), Qt::UTC), message };
}

} // namespace

// Renders each view of the app in both palettes and collects every text into one list, which is
// measured against ViewStyle::minimumContrast at the end.
class ContrastTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        UserDefaults::standard().clear();
        LocalizationManager::shared().setCurrentLanguage(QStringLiteral("en"));
        // Saved before any row replaces the application palette, so every row can put the light
        // palette back.
        m_lightPalette = QApplication::palette();
    }

    void everyTextIsReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light palette") << false;
        QTest::newRow("dark desktop palette") << true;
    }

    void everyTextIsReadable()
    {
        QFETCH(bool, dark);
        // Set before any view is built, so the widgets below take their palettes from it.
        QApplication::setPalette(dark ? darkPalette() : m_lightPalette);

        // These managers outlive every inspected window, since the views only point at them.
        TestAppContext context;
        PrinterManager printers;
        ScheduleManager schedule(&printers, &context);
        LogManager logs;
        UpdaterManager updater;

        QList<Check> checks;
        // Each view goes into a fresh, margin-free window, so window coordinates match the grabbed
        // image. The window is destroyed when the lambda ends, and the view goes with it as its
        // child.
        auto inspect = [&](QWidget* content, const QString& name) {
            QWidget window;
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            content->setParent(&window);
            layout->addWidget(content);
            window.show();
            // A QVERIFY inside the lambda only returns from the lambda; the test is still marked
            // failed and the remaining views are still inspected.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The grab happens only after exposure, so it holds painted content.
            const QImage shot = window.grab().toImage();
            collect(&window, shot, name, checks);
            if (dark) {
                // The whole view follows the dark palette: no light window behind its texts.
                QVERIFY2(backgroundIn(shot, window.rect()).lightnessF() < 0.3, qPrintable(name));
            }
        };

        // The popover is rendered in three states: without a custom PDF, with a long PDF name, and
        // with the schedule switched on.
        printers.setCustomPDFPath(std::nullopt);
        inspect(new MenuBarView(&printers, &schedule, &logs, &updater), QStringLiteral("popover"));
        printers.setCustomPDFPath(QStringLiteral("/tmp/A very long nozzle check page.pdf"));
        inspect(new MenuBarView(&printers, &schedule, &logs, &updater), QStringLiteral("popover with PDF"));
        printers.setCustomPDFPath(std::nullopt);
        // QTRY, because the toggle's effect on isEnabled is awaited rather than assumed immediate;
        // the schedule is switched off again below so later views see it disabled.
        schedule.toggleSchedule();
        QTRY_VERIFY(schedule.isEnabled());
        inspect(new MenuBarView(&printers, &schedule, &logs, &updater), QStringLiteral("popover with the card"));
        schedule.toggleSchedule();
        QTRY_VERIFY(!schedule.isEnabled());
        // A weekly option with dayOfWeek 2 makes the editor show its weekday row.
        ScheduleOption weekly;
        weekly.type = ScheduleType::weekly;
        weekly.dayOfWeek = 2;
        inspect(new ScheduleConfigView(weekly, {}, &schedule), QStringLiteral("editor"));
        inspect(new LogView({ record(2, QStringLiteral("Success printed: default file")),
                    record(1, QStringLiteral("Schedule changed")) }),
            QStringLiteral("log"));
        inspect(new LogView({}), QStringLiteral("empty log"));
        inspect(new LanguageSelectorView, QStringLiteral("language"));
        inspect(new HelpView(&updater), QStringLiteral("help"));
        // An update-available result with version, page and notes fills every text the answer
        // dialog has.
        SoftwareUpdater::CheckResult newer;
        newer.outcome = SoftwareUpdater::CheckResult::Outcome::updateAvailable;
        newer.latestVersion = QStringLiteral("9.0");
        newer.downloadPage = QUrl(QStringLiteral("https://example.com/"));
        newer.notes = QStringLiteral("Faster.");
        inspect(new UpdateResultDialog(newer), QStringLiteral("update answer"));

        // The light palette is restored before the measuring, so the next row and the remaining
        // tests start from it.
        QApplication::setPalette(m_lightPalette);

        // More than 40 checks shows that collect found the views' texts; without it, a test with
        // no texts could pass.
        QVERIFY(checks.size() > 40);
        QStringList failures;
        for (const Check& check : checks) {
            const double ratio = ViewStyle::contrastRatio(check.text, check.background);
            // Every failure is gathered, so one run reports all unreadable texts instead of only
            // the first.
            if (ratio < ViewStyle::minimumContrast)
                failures.append(QStringLiteral("%1: %2 on %3 = %4:1")
                                    .arg(check.what, check.text.name(), check.background.name())
                                    .arg(ratio, 0, 'f', 2));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

private:
    QPalette m_lightPalette;
};

INKOVARA_WIDGET_TEST_MAIN(ContrastTest)
#include "tst_Contrast.moc"
