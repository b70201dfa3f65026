#include <QApplication>

#include "runtime/command_line.hpp"
#include "runtime/local_date.hpp"
#include "window/qt/zol_window.hpp"

int main(int argc, char* argv[])
{
    // The arguments belong to the program alone: Qt sees only the program's name, so a
    // last date such as "-style" is never taken for one of Qt's options.
    const std::string arguments = runtime::argumentText(argc, argv);
    char programName[] = "zol";
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : programName, nullptr};
    int qtArgc = 1;
    QApplication application(qtArgc, qtArgv);

    ZolWindow window(arguments, runtime::localDate);
    if (window.form().ended())
        return 0;
    window.show();
    return QApplication::exec();
}
