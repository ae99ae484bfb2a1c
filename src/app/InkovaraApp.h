#pragma once

#include <memory>

class AppDelegate;

// The application itself: no window and no menus; it holds the one AppDelegate,
// starts the launch sequence once the event loop runs and the termination steps
// when it is asked to quit.
class InkovaraApp {
public:
    InkovaraApp();
    ~InkovaraApp();

    AppDelegate* appDelegate() const { return m_appDelegate.get(); }

    // Runs until the application quits; needs a QApplication.
    int run();

    // Ends the run the normal way: at once when the event loop runs, else as soon as it
    // does (a signal heard while the app was still being set up).
    void quitWhenRunning();

private:
    std::unique_ptr<AppDelegate> m_appDelegate;
    bool m_quitRequested = false;
};
