// The built app carries the hardening a distribution ships with: full RELRO, a
// stack protector, fortified calls, position independence.
#include "AppProcess.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// The value of a cache entry of the build that made the binary ("" when absent).
QString cacheValue(const QString& name)
{
    // Reads the CMakeCache.txt of the build that made the binary; when it cannot be opened, every
    // lookup gives an empty string, which initTestCase treats like an unset option.
    QFile cache(AppProcess::buildDirectory() + QStringLiteral("/CMakeCache.txt"));
    if (!cache.open(QIODevice::ReadOnly))
        return {};
    // A cache line has the form NAME:TYPE=value, so "CMAKE_BUILD_TYPE:STRING=Release" gives
    // "Release" for the name CMAKE_BUILD_TYPE.
    const QRegularExpression entry(QLatin1Char('^') + name + QStringLiteral(":[A-Z]+=(.*)$"));
    // Lines are trimmed before matching, so a trailing carriage return does not end up in the
    // value; the first matching line wins.
    for (const QByteArray& line : cache.readAll().split('\n')) {
        const auto match = entry.match(QString::fromUtf8(line.trimmed()));
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

} // namespace

class TestHardening : public QObject {
    Q_OBJECT

private:
    // Runs readelf with the given options on the app binary; a start failure, a timeout or a
    // nonzero exit gives an empty string, and the checks on it then fail.
    QString readelf(const QStringList& arguments)
    {
        QProcess process;
        process.start(m_readelf, arguments + QStringList { AppProcess::binaryPath() });
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QString m_readelf;

private Q_SLOTS:
    void initTestCase()
    {
        // The sanitizer build keeps its own flags, and fortification needs optimisation.
        if (cacheValue(QStringLiteral("INKOVARA_SANITIZE")).compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0)
            QSKIP("the sanitizer build is not hardened");
        // An empty type means no cache or no chosen build type; both are skipped together with
        // Debug.
        const QString type = cacheValue(QStringLiteral("CMAKE_BUILD_TYPE"));
        if (type.isEmpty() || type == QLatin1String("Debug"))
            QSKIP("only optimised builds are fortified");
        m_readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
        QVERIFY2(!m_readelf.isEmpty(), "readelf (binutils) is not installed");
        QVERIFY(QFile::exists(AppProcess::binaryPath()));
    }

    void fullRelro()
    {
        // Full RELRO needs eager binding as well as the GNU_RELRO segment; the flag may appear
        // either as BIND_NOW in FLAGS or as NOW in FLAGS_1, and either one passes.
        const QString dynamic = readelf({ QStringLiteral("-dW") });
        QVERIFY2(dynamic.contains(QRegularExpression(QStringLiteral("\\(FLAGS\\)\\s+.*BIND_NOW")))
                || dynamic.contains(QRegularExpression(QStringLiteral("\\(FLAGS_1\\)\\s+Flags:.*\\bNOW\\b"))),
            qPrintable(dynamic));
        QVERIFY(readelf({ QStringLiteral("-lW") }).contains(QLatin1String("GNU_RELRO")));
    }

    void positionIndependent()
    {
        // A position-independent executable has the shared-object type DYN in its ELF header.
        QVERIFY(readelf({ QStringLiteral("-hW") }).contains(QRegularExpression(QStringLiteral("Type:\\s+DYN"))));
    }

    void stackProtectorAndFortifiedCalls()
    {
        // An imported __stack_chk_fail shows the stack protector; any other __name_chk symbol,
        // such as __memcpy_chk, shows a fortified call.
        const QString symbols = readelf({ QStringLiteral("--dyn-syms"), QStringLiteral("-W") });
        QVERIFY(symbols.contains(QLatin1String("__stack_chk_fail")));
        QVERIFY2(symbols.contains(QRegularExpression(QStringLiteral("\\b__\\w+_chk\\b"))),
            "no fortified (_chk) call in the binary");
    }
};

INKOVARA_TEST_MAIN(TestHardening)
#include "tst_Hardening.moc"
