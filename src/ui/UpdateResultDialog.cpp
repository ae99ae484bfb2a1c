/*
 * Builds a non-blocking window that reports how an update check ended, and decides when and where
 * that window appears. The constructor turns a CheckResult into a bold headline, an optional
 * detail text and buttons. present() closes the window it showed before and any popup popover,
 * then places the new window over the popover's frame, kept inside the screen. follow() listens to
 * the updater's checkFinished signal. It presents the result at once or, while more than one
 * member of the popover's family is visible, waits for the popover's closed signal and presents on
 * a later event-loop turn.
 */
#include "ui/UpdateResultDialog.h"

#include "platform/Bundle.h"
#include "platform/StringFormat.h"
#include "ui/popup/Popover.h"
#include "ui/popup/PopupFamily.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Keys are the English texts themselves, looked up in the main bundle's table.
QString localized(const QString& key)
{
    return Bundle::main().localizedString(key);
}

// Release notes and error texts can be selected with the mouse and copied, and wrap to the
// dialog's width.
QLabel* textLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // feed texts are never rendered as markup
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Only valid http or https URLs pass, and the scheme is lowercased first, so "HTTPS" counts too.
bool isWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

UpdateResultDialog::UpdateResultDialog(const SoftwareUpdater::CheckResult& result, QWidget* parent)
    : QDialog(parent)
{
    using Outcome = SoftwareUpdater::CheckResult::Outcome;
    setWindowTitle(localized(QStringLiteral("Software Update")));
    setMinimumWidth(320);

    QString headline;
    QString detail;
    // Only upToDate and updateAvailable set a detail, so a failure shows its headline alone.
    switch (result.outcome) {
    case Outcome::upToDate: {
        // The running version from the bundle's info is preferred; without it, the checker's
        // latest version is shown instead.
        const auto current = Bundle::main().infoValue(InfoKey::shortVersion);
        headline = localized(QStringLiteral("You’re up to date."));
        detail = StringFormat::format(localized(QStringLiteral("Inkovara %@ is the newest version.")),
            { current ? current->toString() : result.latestVersion });
        break;
    }
    case Outcome::updateAvailable:
        headline = StringFormat::format(
            localized(QStringLiteral("A new version is available: %@")), { result.latestVersion });
        detail = result.notes;
        break;
    case Outcome::failed: {
        // A localizable error key wins over the raw error text, and its arguments fill the %@
        // placeholders of the localized template.
        const QString reason = result.errorKey.isEmpty()
            ? result.error
            : StringFormat::format(localized(result.errorKey), result.errorArguments);
        headline = StringFormat::format(localized(QStringLiteral("The update check failed: %@")), { reason });
        break;
    }
    }

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    QLabel* headlineLabel = textLabel(headline, this);
    headlineLabel->setObjectName(QStringLiteral("headline"));
    QFont bold = headlineLabel->font();
    bold.setBold(true);
    headlineLabel->setFont(bold);
    layout->addWidget(headlineLabel);
    // An empty detail, such as missing release notes or any failure, adds no second label.
    if (!detail.isEmpty()) {
        QLabel* detailLabel = textLabel(detail, this);
        detailLabel->setObjectName(QStringLiteral("detail"));
        layout->addWidget(detailLabel);
    }

    auto* buttons = new QDialogButtonBox(this);
    // The download button appears only for an available update with a web URL. The URL is kept so
    // openDownloadPage can check it again.
    if (result.outcome == Outcome::updateAvailable && isWebUrl(result.downloadPage)) {
        m_downloadPage = result.downloadPage;
        QPushButton* open
            = buttons->addButton(localized(QStringLiteral("Open Download Page")), QDialogButtonBox::AcceptRole);
        open->setObjectName(QStringLiteral("openDownloadPageButton"));
        connect(open, &QPushButton::clicked, this, &UpdateResultDialog::openDownloadPage);
    }
    // OK has the reject role and is the default button, so Return and Escape only dismiss. The
    // download button's accept role closes the dialog as well as opening the page.
    QPushButton* ok = buttons->addButton(localized(QStringLiteral("OK")), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

UpdateResultDialog* UpdateResultDialog::present(const SoftwareUpdater::CheckResult& result, QWidget* popover)
{
    // Tracks only the most recently presented window. The QPointer clears itself when that window
    // deletes itself on close.
    static QPointer<UpdateResultDialog> shown;
    if (shown)
        shown->close();

    // `over` stays empty unless the popover's window is visible, and an empty `over` selects
    // centring on the screen's available area below.
    QRect over;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (popover) {
        QWidget* window = popover->window();
        if (window->isVisible()) {
            over = window->frameGeometry();
            screen = window->screen();
        }
        // Only a window of type Qt::Popup is handed to PopupFamily::closeAll; a popover shown as
        // another window type stays open.
        if (window->windowType() == Qt::Popup)
            PopupFamily::closeAll(window);
    }

    auto* dialog = new UpdateResultDialog(result);
    // Parentless and deleted on close, which also clears the static pointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The size is settled first, so the frame used for centring matches what is shown.
    dialog->adjustSize();
    if (screen) {
        const QRect available = PopupFamily::availableGeometry(screen);
        // Example: a popover frame at left 100, top 50, 300 wide, and a dialog 320 wide give a
        // centre near x 249, so the left edge is 90. The top is then moved to 50, and keptOnScreen
        // shifts the frame into the available area.
        const QRect target = over.isEmpty() ? available : over;
        QRect frame(QPoint(), dialog->size());
        frame.moveCenter(target.center());
        if (!over.isEmpty())
            frame.moveTop(over.top());
        dialog->move(PopupFamily::keptOnScreen(frame, available).topLeft());
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    shown = dialog;
    return dialog;
}

void UpdateResultDialog::follow(SoftwareUpdater* updater, QWidget* popover)
{
    if (!updater)
        return;
    // Guarded because the popover can be destroyed before a later check finishes; the result is
    // then presented centred on the primary screen.
    QPointer<QWidget> target = popover;
    // The updater is the context object, so this connection lasts as long as the updater does.
    connect(updater, &SoftwareUpdater::checkFinished, updater, [target](const SoftwareUpdater::CheckResult& result) {
        // A sheet open over the popover may hold an edit the user has not finished:
        // the answer waits until the popover closes instead of closing it.
        auto* shown = target ? qobject_cast<Popover*>(target->window()) : nullptr;
        // The popover alone counts as one visible member; a second member means something is open
        // over it.
        if (shown && shown->isShown() && PopupFamily::visibleMembers(shown).size() > 1) {
            // One slot shared by every follow() connection. Deleting the old context also drops
            // its closed connection, so only the newest waiting result is presented.
            static QPointer<QObject> waiting;
            delete waiting; // a newer answer replaces one still waiting
            // Parented to the popover, so the waiting connection goes away if the popover is
            // destroyed.
            auto* context = new QObject(shown);
            waiting = context;
            connect(shown, &Popover::closed, context, [context, result, target] {
                // Deleted after the first close, so the connection does not fire again on later
                // closes.
                context->deleteLater();
                // After the popover and its sheets have finished closing.
                QMetaObject::invokeMethod(
                    qApp, [result, target] { present(result, target); }, Qt::QueuedConnection);
            });
            return;
        }
        // When there is no popover, it is not shown, or nothing is over it, the result is
        // presented now.
        present(result, target);
    });
}

void UpdateResultDialog::openDownloadPage()
{
    // An unset m_downloadPage is an empty, invalid URL and opens nothing.
    if (isWebUrl(m_downloadPage))
        QDesktopServices::openUrl(m_downloadPage);
}
