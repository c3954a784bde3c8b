// Score-window tests: each runs in a scratch working directory with score files written by hand.
#pragma once

#include "common/scratchdir.h"
#include "gametest.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStringEncoder>
#include <memory>

namespace scoretest {

using testfiles::ScratchDirectory;
using testfiles::writeBytes;

// Lines as the game writes them: code page 1250, each ended by CR LF.
inline QByteArray recordLines(const QStringList &values)
{
    QStringEncoder encoder("windows-1250");
    QByteArray bytes;
    for (const QString &value : values)
        bytes += QByteArray(encoder.encode(value)) + "\r\n";
    return bytes;
}

inline void writePlace(int place, const QString &score, const QString &name)
{
    writeBytes(QStringLiteral("nej%1.dat").arg(place),
              recordLines({score, name, QStringLiteral("11-12-1999"), QStringLiteral("17:05:00")}));
}

// The text lines of a file the game wrote, decoded; empty when it is missing.
inline QStringList fileLines(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder("windows-1250");
    QString text = decoder.decode(file.readAll());
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

// A main window whose score label shows the given score once the counts have ticked.
inline ruk::MainWindow *mainWithScore(int score)
{
    ruk::MainWindow *main = gametest::showMain();
    // Score = X - O with X + O = 81, so X = (81 + score) / 2 for odd scores.
    main->game().load(gametest::boardWithXCount((ruk::kCells + score) / 2));
    gametest::timers().advance(1);
    return main;
}

// "Finish", a name written over the proposed one, "Ok".
inline void finishAs(const QString &name)
{
    using namespace gametest;
    click(mainWindow()->finishButton());
    ruk::NameWindow *nameWindow = find<ruk::NameWindow>();
    QVERIFY(nameWindow);
    // insert() rather than typed keys: test keys cannot carry letters like "ž".
    nameWindow->nameBox()->selectAll();
    nameWindow->nameBox()->insert(name);
    click(nameWindow->okButton());
}

} // namespace scoretest
