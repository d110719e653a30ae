// The one way to the server: every session gets the same options and settings, and a refusal
// reads the same whoever asked.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include "common/ErrObject.h"
#include "suite/PostgresConnection.h"
#include "tests/postgresql/ServerDatabase.h"

static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString kName = QStringLiteral("ajv_connection_test");

QString setting(const QSqlDatabase& db, const QString& name) {
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(QStringLiteral("SHOW ") + name));
    return query.next() ? query.value(0).toString() : QString();
}

ErrObject refusal(const QString& address) {
    try {
        PostgresConnection::open(kName, address);
    } catch (const RaisedError& e) {
        return e.err();
    }
    return {};
}

TEST(PostgresConnection, SessionsCarryTheirNameAndLockWaitAndTheServersDateStyle) {
    ServerDatabase server;
    {
        const QSqlDatabase db =
            PostgresConnection::open(kName, PostgresConnection::addressOf(server.name()),
                                     {QStringLiteral("ajv-probe"), 250});
        ASSERT_TRUE(db.isOpen());
        EXPECT_EQ(setting(db, QStringLiteral("application_name")), "ajv-probe");
        EXPECT_EQ(setting(db, QStringLiteral("lock_timeout")), "250ms");
        EXPECT_EQ(setting(db, QStringLiteral("DateStyle")), "ISO, YMD");
        EXPECT_EQ(setting(db, QStringLiteral("client_min_messages")), "warning");
        EXPECT_TRUE(db.connectOptions().contains(u"connect_timeout=10"));
    }
    {
        // The program's own sessions by default; a timeout in the address is kept; opening a
        // connection that is there opens it again with the new settings.
        const QSqlDatabase db = PostgresConnection::open(
            kName, PostgresConnection::addressOf(server.name()) + "?connect_timeout=3");
        EXPECT_EQ(setting(db, QStringLiteral("application_name")), "autojobverw");
        EXPECT_EQ(setting(db, QStringLiteral("lock_timeout")), "0");
        EXPECT_TRUE(db.connectOptions().contains(u"connect_timeout=3"));
        EXPECT_FALSE(db.connectOptions().contains(u"connect_timeout=10"));
    }
    QSqlDatabase::removeDatabase(kName);
}

TEST(PostgresConnection, RefusalsAreToldInTheServersWordsAndLeaveNoConnection) {
    const ErrObject missing =
        refusal(PostgresConnection::addressOf(QStringLiteral("ajv_gibt_es_nicht")));
    EXPECT_EQ(missing.Number, 14);
    EXPECT_TRUE(missing.Description.contains(u"database \"ajv_gibt_es_nicht\" does not exist"))
        << missing.Description.toStdString();
    EXPECT_FALSE(QSqlDatabase::contains(kName));

    // A password in the address is refused before anything is sent, and is not repeated.
    const ErrObject secret = refusal(QStringLiteral("postgresql://anna:geheim@server/buero"));
    EXPECT_NE(secret.Number, 0);
    EXPECT_FALSE(secret.Description.contains(u"geheim"));
    EXPECT_FALSE(QSqlDatabase::contains(kName));
}

}  // namespace
