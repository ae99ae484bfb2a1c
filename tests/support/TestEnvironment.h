#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// Gives the test process its own XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and
// XDG_RUNTIME_DIR under a temporary folder, so that no test touches the user's files
// or another test's. Must exist before the application object is created.
class TestEnvironment {
public:
    TestEnvironment();
    QString root() const { return m_dir.path(); }
    QString configHome() const;
    QString dataHome() const;

    static TestEnvironment& instance();

private:
    QTemporaryDir m_dir;
};

// Collects console (or system-log) lines while alive.
class LineCapture {
public:
    enum class Target { console, systemLog };
    explicit LineCapture(Target target = Target::console);
    ~LineCapture();

    QStringList lines() const { return m_lines; }
    bool contains(const QString& line) const { return m_lines.contains(line); }
    // Index of the first line equal to `line`, or -1.
    int indexOf(const QString& line) const { return static_cast<int>(m_lines.indexOf(line)); }
    void clear() { m_lines.clear(); }

private:
    Target m_target;
    QStringList m_lines;
};

// A test main for core tests: QCoreApplication in a private environment.
#define INKOVARA_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        TestEnvironment::instance();                                                                                   \
        QCoreApplication app(argc, argv);                                                                              \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
