#ifndef WINETESTMAIN_H
#define WINETESTMAIN_H

#include "support/wine/wineprocess.h"
#include "support/wine/wineuser.h"
#include "support/x/virtualdisplay.h"

#include <QGuiApplication>
#include <QSize>
#include <QStringList>
#include <QTest>

#include <cstdio>

// The main of a test of Windows programs under Wine: skipped (status 77)
// only without Wine. The private X server of one screen comes first, so the
// test's own screen grabs read Wine's windows; `display` names it while the
// test runs. When Wine's own crashes account for every failed case (the
// test's cleanup() calls WineProcess::noteCaseEnd()), those cases run once
// more, in a new test object and Wine prefix, and decide.
template <typename Test>
int wineTestMain(int argc, char **argv, const QSize &screenSize, VirtualDisplay *&display)
{
    if (WineUser::loader().isEmpty()) {
        std::printf("SKIPPED: Wine is not installed (package wine64)\n");
        return 77;
    }
    VirtualDisplay virtualDisplay({screenSize});
    if (!virtualDisplay.isRunning()) {
        std::printf("FAILED: the virtual X server did not start\n");
        return 1;
    }
    display = &virtualDisplay;
    qputenv("DISPLAY", virtualDisplay.name().toLocal8Bit());
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    QGuiApplication application(argc, argv);
    int failed = 0;
    {
        Test test;
        failed = QTest::qExec(&test, argc, argv);
    }
    const QStringList crashed = WineProcess::casesWineFailed();
    if (failed == 0 || failed != crashed.size())
        return failed;
    std::printf("Wine itself crashed in %s, outside the Windows program: trying once more\n",
                qPrintable(crashed.join(QStringLiteral(", "))));
    Test again;
    return QTest::qExec(&again, QStringList{QString::fromLocal8Bit(argv[0])} + crashed);
}

#endif // WINETESTMAIN_H
