/*
 * Chains a Qt message handler in front of whatever handler was in place and uses it as a trigger:
 * a warning, critical or fatal message on the main thread, while the app's X connection reports an
 * error, runs the stored step once and then lets the message go on. The state lives in file-level
 * variables shared by install, uninstall and the handler. isConnectionBroken finds the xcb
 * connection through Qt's X11 native interface and asks libxcb, looked up at run time, whether it
 * has failed.
 */
#include "app/DisplayConnectionWatch.h"

#include <QGuiApplication>
#include <QThread>

#include <cstdio>
#include <dlfcn.h>
#include <utility>

namespace {

using HasError = int (*)(xcb_connection_t*);

// Handler state shared by install, uninstall and handleMessage; running keeps the step from
// starting again while it is still running.
QtMessageHandler previousHandler = nullptr;
std::function<void()> lostStep;
bool installed = false;
bool running = false;

// libxcb is loaded already wherever there is an X connection: the app does not link it.
HasError connectionHasError()
{
    // Resolved once and cached; RTLD_NOLOAD gives null when libxcb is not already loaded, so there
    // is no X connection to check.
    static const HasError function = [] {
        void* library = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
        return library ? reinterpret_cast<HasError>(::dlsym(library, "xcb_connection_has_error")) : nullptr;
    }();
    return function;
}

void forward(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (previousHandler) {
        previousHandler(type, context, text);
        return;
    }
    // With no earlier handler, the message is formatted with Qt's own pattern and written to
    // stderr.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool serious = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    QCoreApplication* application = QCoreApplication::instance();
    const bool onMainThread = application && QThread::currentThread() == application->thread();
    // Any failed condition just forwards, so messages from other threads, or while the display is
    // fine, behave as before.
    if (!serious || running || !lostStep || !onMainThread || !DisplayConnectionWatch::isConnectionBroken()) {
        forward(type, context, text);
        return;
    }
    // Messages the step itself gives go straight through.
    running = true;
    forward(type, context, text);
    // exchange empties lostStep before the call, so the step runs at most once, even if it logs
    // warnings itself.
    std::exchange(lostStep, {})();
    running = false;
}

} // namespace

void DisplayConnectionWatch::install(std::function<void()> onLost)
{
    lostStep = std::move(onLost);
    // A second install only swaps the step; installing again would store this handler as its own
    // predecessor.
    if (!installed) {
        previousHandler = qInstallMessageHandler(handleMessage);
        installed = true;
    }
}

void DisplayConnectionWatch::uninstall()
{
    lostStep = {};
    if (installed) {
        // Puts back the handler that was in place when install first ran.
        qInstallMessageHandler(previousHandler);
        previousHandler = nullptr;
        installed = false;
    }
}

bool DisplayConnectionWatch::isConnectionBroken()
{
    auto* guiApplication = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = guiApplication ? guiApplication->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const HasError hasError = connection ? connectionHasError() : nullptr;
    // Null at any stage (no GUI app, not X11, libxcb not found) gives false.
    return hasError && hasError(connection) != 0;
}
