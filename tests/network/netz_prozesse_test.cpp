// Host and two players as three programs on loopback, each following its
// scripted actions: every program sees the same match after every move.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTcpServer>

#include "warten.h"

namespace zorvan::test {
namespace {

TEST(NetzProzesse, FoolsMateRelayedBetweenThreePrograms) {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const QString port = QString::number(probe.serverPort());
    probe.close();
    const QString zuege = "f2-f3,e7-e5,g2-g4,d8-h4";
    const QString programm = ZORVAN_NETZ_SKRIPT;
    QProcess host, anna, bert;
    host.start(programm, {"host", port, "Host", "2"});
    ASSERT_TRUE(host.waitForStarted(5000));
    // The players knock once the host listens.
    ASSERT_TRUE(Warten([&] { return host.readAllStandardError().contains("lauscht"); }, 10000));
    anna.start(programm, {"spieler", port, "Anna", "1", zuege});
    bert.start(programm, {"spieler", port, "Bert", "2", zuege});
    for (QProcess* p : {&host, &anna, &bert}) {
        ASSERT_TRUE(p->waitForFinished(40000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    const QString h = host.readAllStandardOutput();
    const QString a = anna.readAllStandardOutput();
    const QString b = bert.readAllStandardOutput();
    const QStringList zeilen = h.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 4) << h.toStdString();
    EXPECT_EQ(a.toStdString(), h.toStdString());
    EXPECT_EQ(b.toStdString(), h.toStdString());
    // Mate: one of the two players is in state 0 (checkmated) after the last move.
    EXPECT_TRUE(zeilen.back().contains("Z0 ")) << zeilen.back().toStdString();
    EXPECT_FALSE(zeilen[2].contains("Z0 "));
}

}  // namespace
}  // namespace zorvan::test
