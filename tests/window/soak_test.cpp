#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <fstream>

#include "window/qt/qt_forms_engine.hpp"

using namespace std::chrono;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool memoryIsMeasurable = false;  // the sanitizer holds freed memory back on purpose
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool memoryIsMeasurable = false;
#else
constexpr bool memoryIsMeasurable = true;
#endif
#else
constexpr bool memoryIsMeasurable = true;
#endif

namespace {

// Resident memory in KiB, or -1 where the system does not tell.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
    return -1;
}

}  // namespace

// Many computations in one run, good and failing by turns: the lines stay right and
// memory stays flat.
class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void manyComputationsKeepMemoryFlat();
};

void SoakTest::manyComputationsKeepMemoryFlat()
{
    // Messages are only counted: keeping 50,000 of them would be the very growth looked for.
    int failures = 0;
    QtFormsEngine window("12/31/1998 /6", [] { return 1998y / January / 26; },
                     [&failures](const form::Message&) { ++failures; });
    auto* lastDate = window.findChild<QLineEdit*>("Text1");
    auto* daysPerWeek = window.findChild<QLineEdit*>("txtDPW");
    const QString goodDates[] = {"12/31/1998", "2/25/1998", "8/16/1996"};
    const QString badDates[] = {"abc", "", "2/30/1998", "12/31/98"};

    constexpr int runs = 100'000;
    long afterWarmUp = -1;
    for (int i = 1; i <= runs; ++i) {
        const bool good = i % 2 == 0;
        lastDate->setText(good ? goodDates[(i / 2) % 3] : badDates[(i / 2) % 4]);
        daysPerWeek->setText(i % 10 == 3 ? QStringLiteral("1e400") : QStringLiteral("6"));
        window.form().cmdCompute_Click();
        if (i == 1'000)
            afterWarmUp = residentKiB();
    }
    lastDate->setText("12/31/1998");
    window.form().cmdCompute_Click();
    QCOMPARE(window.findChildren<QLabel*>("Label1")[0]->text(), QString(" ZOL  =  340 days "));
    QCOMPARE(window.findChildren<QLabel*>("Label1")[1]->text(), QString(" Work =  292 days "));
    QCOMPARE(failures, runs / 2);

    const long atEnd = residentKiB();
    qInfo("resident memory: %ld KiB after 1000 computations, %ld KiB after %d", afterWarmUp, atEnd, runs);
    if (!memoryIsMeasurable || afterWarmUp < 0)
        QSKIP("resident memory cannot be measured in this build");
    QVERIFY2(atEnd - afterWarmUp <= 256, "resident memory grew by more than 256 KiB");
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
