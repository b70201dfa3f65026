#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

#include "pinned_platform.hpp"
#include "runtime/command_line.hpp"
#include "window/zol.hpp"

using Message = ZolPlatform::Message;

namespace {

const QByteArray mebibyteOfDigits(1 << 20, '1');
const QByteArray mebibyteWithoutBlank(1 << 20, 'x');

struct Outcome {
    QString dayCountLine;
    QString workLine;
    QString message;  // how the one message shown begins; empty when none is shown
};

}  // namespace

Q_DECLARE_METATYPE(Outcome)

// Whatever a person types or passes, the program computes or says what is wrong, and runs on.
class HostileInputTest : public QObject
{
    Q_OBJECT

private slots:
    void throughTheCommandLine_data();
    void throughTheCommandLine();
    void throughTheFields_data();
    void throughTheFields();
};

void HostileInputTest::throughTheCommandLine_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<Outcome>("outcome");
    const auto refused = [&](const QString& message) { return Outcome{" ZOL ", " Work ", message}; };
    const auto usage = Outcome{" ZOL ", " Work ", "Usage: ZOL lastdate [/n]"};

    QTest::newRow("none") << QByteArrayList{} << usage;
    QTest::newRow("one empty argument") << QByteArrayList{""} << usage;
    QTest::newRow("blanks") << QByteArrayList{"  "} << Outcome{" ZOL  = -527 days ", " Work = -377 days ", {}};
    QTest::newRow("tab") << QByteArrayList{"\t"} << refused("The last date is empty.");
    QTest::newRow("control characters") << QByteArrayList{"\x01\x7f"} << refused("\"  \" is not a date.");
    QTest::newRow("lone slash") << QByteArrayList{"/"} << refused("\"/\" is not a date.");
    QTest::newRow("slash without days") << QByteArrayList{"1/26/1998", "/"}
                                        << Outcome{" ZOL  =  1 days ", " Work =  1 days ", {}};
    QTest::newRow("1 MiB of digits") << QByteArrayList{mebibyteOfDigits}
                                     << refused("\"" + QString(40, '1') + "...\" is not a date.");
    QTest::newRow("1 MiB without a blank") << QByteArrayList{mebibyteWithoutBlank}
                                           << refused("\"" + QString(40, 'x') + "...\" is not a date.");
    QTest::newRow("1 MiB days per week") << QByteArrayList{"1/26/1998", "/" + mebibyteOfDigits}
                                         << refused("The days per week \"1111");
    QTest::newRow("accented month") << QByteArrayList{"Déc", "31,", "1998"} << refused("\"Déc 31, 1998\" is not a date.");
    QTest::newRow("emoji") << QByteArrayList{"\xF0\x9F\x93\x85"} << refused("\"\U0001F4C5\" is not a date.");
    QTest::newRow("invalid UTF-8") << QByteArrayList{"\xff\xfe"} << refused("\"\uFFFD\uFFFD\" is not a date.");
    QTest::newRow("a Qt option") << QByteArrayList{"-style", "x"} << refused("\"-style x\" is not a date.");
    QTest::newRow("trailing words") << QByteArrayList{"12/31/1998", "and", "more"}
                                    << refused("\"12/31/1998 and more\" is not a date.");
    QTest::newRow("question mark late") << QByteArrayList{"12/31/1998", "/6?"} << usage;
}

void HostileInputTest::throughTheCommandLine()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(Outcome, outcome);
    std::vector<const char*> argv{"zol"};
    for (const QByteArray& argument : arguments)
        argv.push_back(argument.constData());
    std::vector<Message> messages;
    zol window(runtime::argumentText(static_cast<int>(argv.size()), argv.data()), pinnedPlatform(messages));

    QCOMPARE(window.Label1(0)->text(), outcome.dayCountLine);
    QCOMPARE(window.Label1(1)->text(), outcome.workLine);
    QCOMPARE(messages.size(), outcome.message.isEmpty() ? 0u : 1u);
    if (!outcome.message.isEmpty())
        QVERIFY2(messages[0].text.startsWith(outcome.message), qPrintable(messages[0].text));
    QCOMPARE(window.ended(), outcome.message.startsWith("Usage:"));
}

void HostileInputTest::throughTheFields_data()
{
    QTest::addColumn<QString>("lastDate");
    QTest::addColumn<QString>("daysPerWeek");
    QTest::addColumn<Outcome>("outcome");
    // Each row starts from 2/25/1998 and 5 (31 and 23 days); a refused row leaves those lines.
    const auto counts = [](const char* dayCount, const char* work) { return Outcome{dayCount, work, {}}; };
    const auto refused = [](const QString& message) {
        return Outcome{" ZOL  =  31 days ", " Work =  23 days ", message};
    };
    const Outcome noDaysPerWeek = counts(" ZOL  =  31 days ", " Work =  3 days ");
    const char* tooLarge = "The days per week";

    QTest::newRow("nan") << "2/25/1998" << "nan" << noDaysPerWeek;
    QTest::newRow("inf") << "2/25/1998" << "inf" << noDaysPerWeek;
    QTest::newRow("-inf") << "2/25/1998" << "-inf" << noDaysPerWeek;
    QTest::newRow("0x10") << "2/25/1998" << "0x10" << noDaysPerWeek;
    QTest::newRow("&H10") << "2/25/1998" << "&H10" << noDaysPerWeek;
    QTest::newRow("emoji days") << "2/25/1998" << "\U0001F4C5" << noDaysPerWeek;
    QTest::newRow("empty days") << "2/25/1998" << "" << noDaysPerWeek;
    QTest::newRow("tab before days") << "2/25/1998" << "\t6" << counts(" ZOL  =  31 days ", " Work =  27 days ");
    QTest::newRow("1e400") << "2/25/1998" << "1e400" << refused(QString(tooLarge) + " \"1e400\" is too large.");
    QTest::newRow("-1e400") << "2/25/1998" << "-1e400" << refused(QString(tooLarge) + " \"-1e400\" is too large.");
    QTest::newRow("1e39 over whole weeks") << "2/25/1998" << "1e39"
                                           << refused(QString(tooLarge) + " \"1e39\" is too large.");
    QTest::newRow("1e39 within a week") << "1/31/1998" << "1e39" << counts(" ZOL  =  6 days ", " Work =  6 days ");
    QTest::newRow("1 MiB of days") << "2/25/1998" << QString(mebibyteOfDigits) << refused(tooLarge);
    QTest::newRow("1 MiB of date") << QString(mebibyteWithoutBlank) << "5" << refused("\"xxxxxxxx");
    QTest::newRow("first day") << "1/1/0001" << "5" << counts(" ZOL  = -729413 days ", " Work = -521011 days ");
    QTest::newRow("last day") << "12/31/9999" << "5" << counts(" ZOL  =  2922645 days ", " Work =  2087605 days ");
    QTest::newRow("year 0") << "12/31/0000" << "5" << refused("\"12/31/0000\" is not a day of the calendar.");
    QTest::newRow("year 10000") << "1/1/10000" << "5"
                                << refused("The year of the last date \"1/1/10000\" must have four digits.");
    QTest::newRow("2/29/1900") << "2/29/1900" << "5" << refused("\"2/29/1900\" is not a day of the calendar.");
    QTest::newRow("2/29/2000") << "2/29/2000" << "5" << counts(" ZOL  =  765 days ", " Work =  547 days ");
    QTest::newRow("trailing words") << "2/25/1998 and more" << "5"
                                    << refused("\"2/25/1998 and more\" is not a date.");
    QTest::newRow("blanks around") << " 2/25/1998\t" << "5" << counts(" ZOL  =  31 days ", " Work =  23 days ");
    QTest::newRow("markup") << "<b>2/25/1998</b>" << "5" << refused("\"<b>2/25/1998</b>\" is not a date.");
}

void HostileInputTest::throughTheFields()
{
    QFETCH(QString, lastDate);
    QFETCH(QString, daysPerWeek);
    QFETCH(Outcome, outcome);
    std::vector<Message> messages;
    zol window("2/25/1998 /5", pinnedPlatform(messages));
    window.findChild<QLineEdit*>("Text1")->setText(lastDate);
    window.findChild<QLineEdit*>("txtDPW")->setText(daysPerWeek);
    window.findChild<QPushButton*>("cmdCompute")->click();

    QCOMPARE(window.Label1(0)->text(), outcome.dayCountLine);
    QCOMPARE(window.Label1(1)->text(), outcome.workLine);
    QCOMPARE(messages.size(), outcome.message.isEmpty() ? 0u : 1u);
    if (!outcome.message.isEmpty()) {
        QVERIFY2(messages[0].text.startsWith(outcome.message), qPrintable(messages[0].text));
        QCOMPARE(messages[0].icon, QMessageBox::Warning);
    }
    QVERIFY(!window.ended());
}

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
