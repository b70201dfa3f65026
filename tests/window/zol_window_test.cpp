/*
 * Checks the zol window from its start-up arguments to its result lines, using a platform with a
 * fixed date and a message list in place of message boxes. Tests that need a window build a
 * Fixture, change fields or send keys and clicks, and compare the line edits, the Label1 lines,
 * the stored messages and ended(). The centring arithmetic is tested by itself on plain
 * rectangles, and the window test then relies on the same function for its expected position.
 * Where keys are sent, the window is shown and active first.
 */
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

#include "pinned_platform.hpp"
#include "window/centring.hpp"
#include "window/zol.hpp"

using namespace std::chrono;
using Message = ZolPlatform::Message;

// Lets Qt::Key be a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(Qt::Key)

namespace {

// A window started with the given arguments on 26 January 1998, its messages caught.
struct Fixture {
    // The platform keeps a reference to this vector, so it is declared before the window: it must
    // exist when the constructor reports something and outlast the window.
    std::vector<Message> messages;
    std::unique_ptr<zol> window;

    // Build a Fixture where it is to stay. The stored reference names this object's vector and
    // would not follow a move.
    explicit Fixture(const std::string& arguments)
        : window(std::make_unique<zol>(arguments, pinnedPlatform(messages)))
    {
    }
    template <class Widget> Widget* control(const char* name) const
    {
        // Class and object name must both match for a control to be found.
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        Q_ASSERT(widget != nullptr);
        return widget;
    }
    QLineEdit* lastDate() const { return control<QLineEdit>("Text1"); }
    QLineEdit* daysPerWeek() const { return control<QLineEdit>("txtDPW"); }
    // The two result lines share one name and are reached through the window's own indexed
    // accessor.
    QString line(int index) const { return window->Label1(index)->text(); }
    void showActive() const
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Types over the selected old text with key events and computes nothing, so tests can tell
    // editing and computing apart.
    void retypeDaysPerWeek(const QString& text) const
    {
        daysPerWeek()->selectAll();
        QTest::keyClicks(daysPerWeek(), text);
    }
};

}  // namespace

// Slots ending in _data supply the rows for the slot of the same name without that ending; the
// other slots run in the order declared here.
class ZolWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void controlsAreLaidOutAsDesigned_data();
    void controlsAreLaidOutAsDesigned();
    void startsFromTheArguments_data();
    void startsFromTheArguments();
    void usageEndsWithoutAWindow_data();
    void usageEndsWithoutAWindow();
    void enterInEitherFieldComputes_data();
    void enterInEitherFieldComputes();
    void otherKeysOnlyEdit();
    void failedComputationKeepsBothLines();
    void accessKeysClickTheButtons();
    void focusMovesInTabOrder();
    void focusedButtonsClickOnEnterAndSpace();
    void resultLinesAreSizedToTheirText();
    void resultLinesFitTheWindow_data();
    void resultLinesFitTheWindow();
    void inputsAreAnnouncedWithTheirCaptions();
    void centringArithmetic_data();
    void centringArithmetic();
    void centresWhenShownAndRestored();
};

void ZolWindowTest::controlsAreLaidOutAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    // Positions and sizes are fixed pixel numbers. The & in a button's text marks the letter that
    // works as its access key with Alt. The two result lines are left out, as their size follows
    // their text.
    QTest::newRow("Command1") << "Command1" << "E&xit" << QRect(288, 92, 65, 33);
    QTest::newRow("Text1") << "Text1" << "8/16/1996" << QRect(16, 104, 81, 19);
    QTest::newRow("Label2") << "Label2" << "Last Date" << QRect(16, 88, 65, 17);
    QTest::newRow("txtDPW") << "txtDPW" << "5" << QRect(104, 104, 65, 19);
    QTest::newRow("Label3") << "Label3" << "Days/Week" << QRect(104, 88, 73, 17);
    QTest::newRow("cmdCompute") << "cmdCompute" << "&Compute" << QRect(216, 92, 65, 33);
}

void ZolWindowTest::controlsAreLaidOutAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    Fixture f(" ");  // blanks only: the design texts stay
    auto* widget = f.window->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->property("text").toString(), text);
    QCOMPARE(f.window->windowTitle(), QString("ZOL"));
    QCOMPARE(f.window->size(), QSize(369, 138));
}

void ZolWindowTest::startsFromTheArguments_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("lastDate");
    QTest::addColumn<QString>("daysPerWeek");
    QTest::addColumn<QString>("dayCountLine");
    QTest::addColumn<QString>("workLine");
    QTest::addColumn<int>("messages");
    // 26 January to 31 December, both included, are 340 days: 48 weeks and 4 days, so 48 * 6 + 4 =
    // 292 working days.
    QTest::newRow("date and days") << "12/31/1998 /6" << "12/31/1998" << "6" << " ZOL  =  340 days "
                                   << " Work =  292 days " << 0;
    // Blanks leave the date and days of the design in place and compute with them: -527 days are
    // 75 weeks and 2 days back, and -(75 * 5 + 2) = -377.
    QTest::newRow("blanks only") << "   " << "8/16/1996" << "5" << " ZOL  = -527 days " << " Work = -377 days " << 0;
    // `-style` is an option that Qt applications normally take for themselves. Here it has to
    // arrive as the date, fail as one and cause a warning.
    QTest::newRow("Qt option is a date") << "-style x" << "-style x" << "5" << " ZOL " << " Work " << 1;
    QTest::newRow("bad date") << "abc /6" << "abc" << "6" << " ZOL " << " Work " << 1;
    // A blank in front ends the date before it begins: the field stays empty, while the /6 behind
    // it is still read.
    QTest::newRow("blank first") << " 12/31/1998 /6" << "" << "6" << " ZOL " << " Work " << 1;
}

void ZolWindowTest::startsFromTheArguments()
{
    QFETCH(QString, arguments);
    Fixture f(arguments.toStdString());
    QTEST(f.lastDate()->text(), "lastDate");
    QTEST(f.daysPerWeek()->text(), "daysPerWeek");
    QTEST(f.line(0), "dayCountLine");
    QTEST(f.line(1), "workLine");
    // The vector's size is unsigned and the column is an int, and QTEST needs both sides to have
    // the same type.
    QTEST(static_cast<int>(f.messages.size()), "messages");
    QVERIFY(!f.window->ended());
    for (const auto& message : f.messages)
        QCOMPARE(message.icon, QMessageBox::Warning);
}

void ZolWindowTest::usageEndsWithoutAWindow_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::newRow("none") << "";
    QTest::newRow("question mark") << "?";
    QTest::newRow("after a date") << "12/31/1998 /?";
}

void ZolWindowTest::usageEndsWithoutAWindow()
{
    QFETCH(QString, arguments);
    Fixture f(arguments.toStdString());
    // ended() is already true when the constructor returns, without an event loop having run.
    QVERIFY(f.window->ended());
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(f.messages[0].title, QString("ZOL Usage"));
    QCOMPARE(f.messages[0].icon, QMessageBox::NoIcon);
    // Start and end of the text are compared separately, which leaves the wording between them
    // free.
    QVERIFY(f.messages[0].text.startsWith("Usage: ZOL lastdate [/n]\nwhere lastdate"));
    QVERIFY(f.messages[0].text.endsWith("(default=5)\n\neg. ZOL 8/16/1996 /6\n"));
}

void ZolWindowTest::enterInEitherFieldComputes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Each field gets five rows, since Return and the keypad's Enter are different key codes and
    // no modifier may stop the computation.
    for (const char* field : {"Text1", "txtDPW"}) {
        const QByteArray name(field);
        QTest::newRow(name + " Return") << field << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::newRow(name + " keypad Enter") << field << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow(name + " Shift+Return") << field << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow(name + " Ctrl+Return") << field << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow(name + " Alt+Return") << field << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier);
    }
}

void ZolWindowTest::enterInEitherFieldComputes()
{
    QFETCH(QString, field);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Fixture f("12/31/1998 /6");
    f.showActive();
    f.retypeDaysPerWeek("5");
    QCOMPARE(f.line(1), QString(" Work =  292 days "));  // typing alone computes nothing

    auto* target = f.control<QLineEdit>(field.toLatin1().constData());
    target->setFocus();
    // The computation must not cost the field its own key: exactly one returnPressed shows that
    // the line edit still received it, and only once.
    QSignalSpy reachedField(target, &QLineEdit::returnPressed);
    QTest::keyClick(target, key, modifiers);
    QCOMPARE(f.line(0), QString(" ZOL  =  340 days "));
    // 5 days a week give 48 * 5 + 4 = 244, while the day count does not depend on that field and
    // stays at 340.
    QCOMPARE(f.line(1), QString(" Work =  244 days "));
    QCOMPARE(reachedField.count(), 1);
}

void ZolWindowTest::otherKeysOnlyEdit()
{
    Fixture f("12/31/1998 /6");
    f.showActive();
    // 7 days a week would give 340, so a computation set off by one of the keys below would show
    // in the work line.
    f.retypeDaysPerWeek("7");
    for (QLineEdit* field : {f.lastDate(), f.daysPerWeek()})
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_M, Qt::Key_Home})
            QTest::keyClick(field, key);
    QCOMPARE(f.line(1), QString(" Work =  292 days "));
    QVERIFY(f.messages.empty());
}

void ZolWindowTest::failedComputationKeepsBothLines()
{
    Fixture f("12/31/1998 /6");
    // Both lines must survive the failure as a pair; a new day count beside an old work line would
    // mislead.
    f.lastDate()->clear();
    f.control<QPushButton>("cmdCompute")->click();
    QCOMPARE(f.line(0), QString(" ZOL  =  340 days "));
    QCOMPARE(f.line(1), QString(" Work =  292 days "));
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(f.messages[0].title, QString("ZOL"));
    QVERIFY(f.messages[0].text.startsWith("The last date is empty."));

    // With the date valid again, only the days per week can fail: 1e400 is too big for a double.
    f.lastDate()->setText("12/31/1998");
    f.daysPerWeek()->setText("1e400");
    f.control<QPushButton>("cmdCompute")->click();
    QCOMPARE(f.line(1), QString(" Work =  292 days "));
    QVERIFY(f.messages.back().text.startsWith("The days per week \"1e400\" is too large."));
    QVERIFY(!f.window->ended());
}

void ZolWindowTest::accessKeysClickTheButtons()
{
    Fixture f("12/31/1998 /6");
    f.showActive();
    f.retypeDaysPerWeek("7");
    // An access key presses its button for a moment, then clicks it.
    QTest::keyClick(f.window.get(), Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(f.line(1), QString(" Work =  340 days "));
    // Makes sure that Alt+C has not ended the program, so the end below is the work of Alt+X.
    QVERIFY(!f.window->ended());
    QTest::keyClick(f.window.get(), Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(f.window->ended());
}

void ZolWindowTest::focusMovesInTabOrder()
{
    Fixture f("12/31/1998 /6");
    f.showActive();
    // Command1 stands at both ends because Tab on the last control must lead back to the first.
    const QStringList order{"Command1", "Text1", "txtDPW", "cmdCompute", "Command1"};
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
}

void ZolWindowTest::focusedButtonsClickOnEnterAndSpace()
{
    Fixture f("12/31/1998 /6");
    f.showActive();
    f.retypeDaysPerWeek("7");
    auto* compute = f.control<QPushButton>("cmdCompute");
    compute->setFocus();
    // Press and release arrive together, so the click is over when this returns and no waiting
    // comparison is needed.
    QTest::keyClick(compute, Qt::Key_Space);
    QCOMPARE(f.line(1), QString(" Work =  340 days "));

    auto* exit = f.control<QPushButton>("Command1");
    exit->setFocus();
    QTest::keyClick(exit, Qt::Key_Return);  // Enter on Exit leaves, it does not compute
    QVERIFY(f.window->ended());
}

void ZolWindowTest::resultLinesAreSizedToTheirText()
{
    Fixture f("12/31/1998 /6");
    // Exact equality with the text's advance and the font's height: neither spare room nor
    // clipping is accepted.
    const auto fitsItsText = [](const QLabel* label) {
        const QFontMetrics metrics(label->font());
        return label->size() == QSize(metrics.horizontalAdvance(label->text()), metrics.height());
    };
    QVERIFY(fitsItsText(f.window->Label1(0)));
    QVERIFY(fitsItsText(f.window->Label1(1)));
    const int wide = f.window->Label1(0)->width();

    // Today as the last date counts as one day, which gives a shorter line and so a narrower
    // label.
    f.lastDate()->setText("1/26/1998");
    f.control<QPushButton>("cmdCompute")->click();
    QCOMPARE(f.line(0), QString(" ZOL  =  1 days "));
    QVERIFY(fitsItsText(f.window->Label1(0)));
    QVERIFY(f.window->Label1(0)->width() < wide);
    QCOMPARE(f.window->Label1(0)->pos(), QPoint(155, 16));  // left and top edges stay
    QCOMPARE(f.window->Label1(1)->pos(), QPoint(153, 48));
}

void ZolWindowTest::resultLinesFitTheWindow_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::newRow("340 days") << "12/31/1998 /6";
    QTest::newRow("-527 and -377 days") << "8/16/1996";
}

void ZolWindowTest::resultLinesFitTheWindow()
{
    QFETCH(QString, arguments);
    Fixture f(arguments.toStdString());
    for (int index : {0, 1}) {
        const QLabel* label = f.window->Label1(index);
        const QString family = QFontInfo(label->font()).family();
        QVERIFY2(family == "MS Sans Serif" || family == "Liberation Sans", qPrintable(family));
        QVERIFY(QFontInfo(label->font()).bold());
        // right() is the last pixel column inside the label, so it must be smaller than the
        // window's width.
        QVERIFY2(label->geometry().right() < f.window->width(), qPrintable(label->text()));
    }
}

void ZolWindowTest::inputsAreAnnouncedWithTheirCaptions()
{
    Fixture f("12/31/1998 /6");
    f.showActive();
    // Reads the name that assistive technology would announce. For an input it is the caption
    // beside it, for a result line the line itself.
    const auto nameOf = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    QCOMPARE(nameOf(f.lastDate()), QString("Last Date"));
    QCOMPARE(nameOf(f.daysPerWeek()), QString("Days/Week"));
    QCOMPARE(nameOf(f.window->Label1(0)), QString(" ZOL  =  340 days "));
    QCOMPARE(nameOf(f.window->Label1(1)), QString(" Work =  292 days "));
}

void ZolWindowTest::centringArithmetic_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("topLeft");
    // Half of the free space on each side: (1024 - 370) / 2 = 327 and (768 - 160) / 2 = 304.
    QTest::newRow("fits") << QRect(0, 0, 1024, 768) << QSize(370, 160) << QPoint(327, 304);
    // 1024 - 369 leaves 655 pixels, and 327.5 becomes 328.
    QTest::newRow("half pixel rounds away") << QRect(0, 0, 1024, 768) << QSize(369, 138) << QPoint(328, 315);
    // Free space may be negative: (800 - 1000) / 2 = -100 puts both sides equally far off the
    // screen instead of stopping at 0.
    QTest::newRow("wider than the screen") << QRect(0, 0, 800, 600) << QSize(1000, 100) << QPoint(-100, 250);
    // (600 - 901) / 2 = -150.5 becomes -151, so halves go away from zero on the negative side too.
    QTest::newRow("taller than the screen") << QRect(0, 0, 800, 600) << QSize(100, 901) << QPoint(350, -151);
    // The screen's own origin is added: 1920 + (1280 - 380) / 2 = 2370.
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QSize(380, 164) << QPoint(2370, 430);
}

void ZolWindowTest::centringArithmetic()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, outer);
    QTEST(window::centredTopLeft(screen, outer), "topLeft");
}

void ZolWindowTest::centresWhenShownAndRestored()
{
    Fixture f("12/31/1998 /6");
    zol& w = *f.window;
    f.showActive();
    // The frame's size is known only once the window is shown. centringArithmetic pins the
    // function used here with fixed numbers.
    const QPoint centred = window::centredTopLeft(w.screen()->geometry(), w.frameGeometry().size());
    QCOMPARE(w.frameGeometry().topLeft(), centred);

    w.move(3, 4);  // moved by hand: stays put until its state changes
    QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(3, 4));
    w.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(w.windowState() & Qt::WindowMinimized);
    QCOMPARE(w.frameGeometry().topLeft(), QPoint(3, 4));  // minimised: nothing moves
    w.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(w.frameGeometry().topLeft(), centred);

    // Off centre once more, so that the return from the maximised state visibly centres the
    // window.
    w.move(3, 4);
    w.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(w.windowState() & Qt::WindowMaximized);
    w.Form_Resize();  // maximised: nothing moves
    const QPoint whileMaximised = w.pos();
    w.Form_Resize();
    QCOMPARE(w.pos(), whileMaximised);
    // Leaving the maximised state is a change of state, and that overrides the position set by
    // hand.
    w.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(w.frameGeometry().topLeft(), centred);
}

QTEST_MAIN(ZolWindowTest)
#include "zol_window_test.moc"
