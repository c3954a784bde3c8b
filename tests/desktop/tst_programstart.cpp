// Program start: the exact command first, then Windows-style names, then desktop stand-ins; never a shell.
#include "desktop/programs.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {
struct Started {
    QString program;
    QStringList arguments;
};

// A machine whose only programs are the given names, each in /usr/bin.
class FakeMachine {
public:
    // Replaces the program finder with one that records each name asked in asked and answers
    // "/usr/bin/" plus the name only when installed holds that exact name, otherwise an empty
    // string; the detached starter records each program and argument list in started and reports
    // startSucceeds.
    explicit FakeMachine(const QStringList &installed)
    {
        setProgramFinder([this, installed](const QString &name) {
            asked.append(name);
            return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        });
        setDetachedStarter([this](const QString &program, const QStringList &arguments) {
            started.append({program, arguments});
            return startSucceeds;
        });
    }
    // Both hooks capture this, so they are set back to empty functions before the object goes
    // away; the real-start tests further down run with no fake machine at all.
    ~FakeMachine()
    {
        setProgramFinder({});
        setDetachedStarter({});
    }
    QStringList asked;
    QList<Started> started;
    // Read at each start rather than at construction, so a test may change it after building the
    // machine, as foundProgramThatFailsIsNotReplaced does.
    bool startSucceeds = true;
};
} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void exactNameIsAskedFirst();
    void foundProgramThatFailsIsNotReplaced();
    void quotedProgramComesBackWhole_data();
    void quotedProgramComesBackWhole();
    void commandLineStarterStillReplacesEverything();
    void realStartRunsNoShell();
    void realStartOfAMissingProgramFails();
};

// Each row gives a command line, the names the fake machine knows, and the single start expected;
// an empty program means startProgram must return false and start nothing.
void TestProgramStart::rules_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("program");      // empty: nothing may start
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("exact name wins") << "Notepad a.txt" << QStringList{"gedit", "notepad", "Notepad"}
                                     << "/usr/bin/Notepad" << QStringList{"a.txt"};
    QTest::newRow("lower case") << "CHarmap" << QStringList{"gucharmap", "charmap"}
                                << "/usr/bin/charmap" << QStringList{};
    QTest::newRow("without .exe") << "notepad.exe" << QStringList{"gedit", "notepad"}
                                  << "/usr/bin/notepad" << QStringList{};
    QTest::newRow(".EXE in capitals") << "SNDVOL32.EXE" << QStringList{"sndvol32"}
                                      << "/usr/bin/sndvol32" << QStringList{};
    QTest::newRow("table, first installed") << "Notepad" << QStringList{"mousepad", "kate"}
                                            << "/usr/bin/kate" << QStringList{};
    QTest::newRow("table keeps the arguments") << "Notepad x.txt" << QStringList{"gedit"}
                                               << "/usr/bin/gedit" << QStringList{"x.txt"};
    // The table entry brings its own argument "sound", which goes before the "-x" typed on the
    // command line.
    QTest::newRow("stand-in's own arguments first")
        << "sndvol32.exe -x" << QStringList{"gnome-control-center"} << "/usr/bin/gnome-control-center"
        << QStringList{"sound", "-x"};
    // kmix is installed but pavucontrol-qt is chosen, again by the table's order.
    QTest::newRow("volume mixer") << "sndvol32.exe" << QStringList{"kmix", "pavucontrol-qt"}
                                  << "/usr/bin/pavucontrol-qt" << QStringList{};
    QTest::newRow("Write: a word processor") << "Write" << QStringList{"gedit", "abiword"}
                                             << "/usr/bin/abiword" << QStringList{};
    QTest::newRow("Pbrush") << "Pbrush" << QStringList{"gimp"} << "/usr/bin/gimp" << QStringList{};
    QTest::newRow("Explorer") << "Explorer" << QStringList{"thunar"} << "/usr/bin/thunar" << QStringList{};
    QTest::newRow("winfile") << "winfile" << QStringList{"nemo"} << "/usr/bin/nemo" << QStringList{};
    QTest::newRow("Sol") << "Sol" << QStringList{"kpat"} << "/usr/bin/kpat" << QStringList{};
    // sol is found as the lower-case name before any table lookup, so kpat is never reached.
    QTest::newRow("Sol is aisleriot's name") << "Sol" << QStringList{"sol", "kpat"} << "/usr/bin/sol"
                                             << QStringList{};
    QTest::newRow("winmine") << "winmine" << QStringList{"kmines"} << "/usr/bin/kmines" << QStringList{};
    QTest::newRow("regedit") << "regedit" << QStringList{"dconf-editor"} << "/usr/bin/dconf-editor"
                             << QStringList{};
    QTest::newRow("winhelp") << "winhelp" << QStringList{"yelp"} << "/usr/bin/yelp" << QStringList{};

    QTest::newRow("nothing installed") << "winmine" << QStringList{} << "" << QStringList{};
    QTest::newRow("no stand-in known") << "Packager" << QStringList{"gedit", "nautilus"} << ""
                                       << QStringList{};
    QTest::newRow("a folder is taken as given") << "/opt/x/Notepad" << QStringList{"gedit"} << ""
                                                << QStringList{};
    QTest::newRow("empty") << "" << QStringList{"gedit"} << "" << QStringList{};
    QTest::newRow("blanks only") << "   " << QStringList{"gedit"} << "" << QStringList{};

    // No shell: these characters are parts of arguments, nothing more.
    QTest::newRow("; is no command break") << "Sol; rm -rf x" << QStringList{"sol", "rm"} << ""
                                           << QStringList{};
    // Splitting is on blanks only, so "|" becomes an ordinary argument; in the row above, ";"
    // stays glued to "Sol;", a name nobody has.
    QTest::newRow("| is an argument") << "Sol | rm x" << QStringList{"sol", "rm"} << "/usr/bin/sol"
                                      << QStringList{"|", "rm", "x"};
    // "$(rm" and "x)" are two separate blank-split words passed unchanged to gnome-mines, which
    // stands in for winmine.
    QTest::newRow("$() is an argument") << "winmine $(rm x)" << QStringList{"gnome-mines", "rm"}
                                        << "/usr/bin/gnome-mines" << QStringList{"$(rm", "x)"};
    QTest::newRow("& is an argument") << "Sol & rm x" << QStringList{"sol"} << "/usr/bin/sol"
                                      << QStringList{"&", "rm", "x"};
    QTest::newRow("&h text names no program") << "&h02003F" << QStringList{"gedit"} << ""
                                              << QStringList{};
}

// The return value must agree with whether a start was expected, and a successful start must
// happen exactly once.
void TestProgramStart::rules()
{
    QFETCH(QString, commandLine);
    QFETCH(QStringList, installed);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    FakeMachine machine(installed);
    QCOMPARE(startProgram(commandLine), !program.isEmpty());
    if (program.isEmpty()) {
        QCOMPARE(machine.started.size(), 0);
        return;
    }
    QCOMPARE(machine.started.size(), 1);
    QCOMPARE(machine.started[0].program, program);
    QCOMPARE(machine.started[0].arguments, arguments);
}

void TestProgramStart::exactNameIsAskedFirst()
{
    FakeMachine machine({});
    QVERIFY(!startProgram(QStringLiteral("Notepad.EXE")));
    QCOMPARE(machine.asked.mid(0, 4), (QStringList{"Notepad.EXE", "Notepad", "notepad", "gedit"}));
    // Three tries of the name itself plus one per table entry; for example, a four-entry table
    // gives seven lookups, with no repeats and nothing after the table.
    QCOMPARE(machine.asked.size(), 3 + programAlternatives(QStringLiteral("notepad")).size());
}

void TestProgramStart::foundProgramThatFailsIsNotReplaced()
{
    FakeMachine machine({"Notepad", "gedit"});
    machine.startSucceeds = false;
    QVERIFY(!startProgram(QStringLiteral("Notepad")));
    QCOMPARE(machine.started.size(), 1);
    QCOMPARE(machine.started[0].program, QStringLiteral("/usr/bin/Notepad"));
}

void TestProgramStart::quotedProgramComesBackWhole_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/opt/tools/MSINFO32.EXE";
    QTest::newRow("blanks") << "/opt/my tools/MSINFO32.EXE";
    QTest::newRow("quotes") << "/opt/\"quoted\" dir/x";
    QTest::newRow("shell characters") << "/opt/a;b|c$(d)/x";
}

// Whatever the path holds (blanks, quotes, shell characters), quoting it and passing it back makes
// the finder's first lookup the exact path.
void TestProgramStart::quotedProgramComesBackWhole()
{
    QFETCH(QString, path);
    FakeMachine machine({});
    QVERIFY(!startProgram(quotedProgram(path)));
    QCOMPARE(machine.asked.value(0), path);
}

// A command-line starter, once set, receives the whole line unchanged; the finder and the detached
// starter are never consulted.
void TestProgramStart::commandLineStarterStillReplacesEverything()
{
    FakeMachine machine({"gedit"});
    QStringList lines;
    setProgramStarter([&lines](const QString &line) {
        lines.append(line);
        return true;
    });
    QVERIFY(startProgram(QStringLiteral("Notepad x")));
    setProgramStarter({});
    QCOMPARE(lines, QStringList{"Notepad x"});
    QVERIFY(machine.asked.isEmpty());
    QVERIFY(machine.started.isEmpty());
}

void TestProgramStart::realStartRunsNoShell()
{
    // touch makes a file of each argument it gets; a shell would make two
    // files a and b, one real start without a shell makes "a;touch" and "b".
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a"));
    const QString b = dir.filePath(QStringLiteral("b"));
    // Split on blanks, this is touch with the two arguments "<a>;touch" and "<b>".
    QVERIFY(startProgram(QStringLiteral("touch %1;touch %2").arg(a, b)));
    // The start is detached and returns before touch runs, so the test waits for the last file.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(b), 10000);
    QVERIFY(QFileInfo::exists(a + QStringLiteral(";touch")));
    QVERIFY(!QFileInfo::exists(a));

    const QString c = dir.filePath(QStringLiteral("c"));
    // The words are "<dir>/$(touch" and "<c>)", so the files "$(touch" and "c)" appear and c
    // itself does not.
    QVERIFY(startProgram(QStringLiteral("touch %1/$(touch %2)").arg(dir.path(), c)));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(c + QStringLiteral(")")), 10000);
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("$(touch"))));
    QVERIFY(!QFileInfo::exists(c));
}

// With no hooks set, a bare name found on no path and an absolute path that does not exist both
// make startProgram return false.
void TestProgramStart::realStartOfAMissingProgramFails()
{
    QVERIFY(!startProgram(QStringLiteral("ruk-no-such-program-anywhere --help")));
    QVERIFY(!startProgram(QStringLiteral("/nonexistent/folder/program")));
    // The real finder turns a bare name into a path ending in the program's name.
    QVERIFY(findProgram(QStringLiteral("touch")).endsWith(QStringLiteral("/touch")));
}

QTEST_MAIN(TestProgramStart)
#include "tst_programstart.moc"
