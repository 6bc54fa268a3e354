// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// `cambrel parity`: the panel's lines as text, and the figures as JSON.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Runs the subcommand without display settings and with standard input at its end. `*exitCode` is
// set only if the process finishes within 30 seconds; otherwise it keeps the caller's value.
QByteArray parity(const QStringList& arguments, int* exitCode)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CAMBREL_PROGRAM), QStringList{QStringLiteral("parity")} + arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) return {};
    *exitCode = process.exitCode();
    return process.readAllStandardOutput();
}

TEST(ParityCommand, PrintsThePanelAsTextAndTheFiguresAsJson)
{
    // Not 0, so a first run that times out fails the next check.
    int code = -1;
    const QByteArray text = parity({"--date", "4/24/97", "--format", "text"}, &code);
    ASSERT_EQ(code, 0);
    const QList<QByteArray> lines = text.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0],
              "Parity forward rate: 0.4939024 Pounds per US$; forward rate typed: 0.495 Pounds per US$.");
    // 250,000 Pounds borrowed at 5 % for 90 days cost 253,125. As 500,000 US$ at 10 % they grow to
    // 512,500, worth 253,687.50 at 0.495: 562.50 more.
    EXPECT_EQ(lines[7], "Profit: 562.50 Pounds, once the loan is repaid.");
    EXPECT_TRUE(lines[8].startsWith("Figures in double precision"));

    // Equal rates cancel out, so parity is the spot rate, 0.5, and the forward typed lies exactly
    // on it.
    const QByteArray json =
        parity({"--date", "4/24/97", "--forward", "0.5", "--exporter-rate", "0.05"}, &code);
    ASSERT_EQ(code, 0);
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    EXPECT_DOUBLE_EQ(o["parityForward"].toDouble(), 0.5);
    EXPECT_FALSE(o["pays"].toBool());
    // 500,000 US$ grow to 506,250, so one hundredth of a Pound of profit needs a forward higher by
    // 0.01 / 506250.
    EXPECT_NEAR(o["payingAbove"].toDouble(), 0.5 + 0.01 / 506250, 1e-15);
    EXPECT_EQ(o["lines"].toArray()[2].toString(),
              "Covered interest arbitrage does not pay at these rates: the forward rate is at parity.");
    EXPECT_EQ(o["scenario"]["forward"].toString(), "0.5");

    parity({"--spot", "0.5.1"}, &code);
    EXPECT_EQ(code, 2);
}

}  // namespace
