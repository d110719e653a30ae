#include <gtest/gtest.h>

#include "common/ErrObject.h"
#include "suite/PostgresAddress.h"
#include "suite/PostgresBackend.h"
#include "suite/SqlDialect.h"

static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

QString failure(const QString& address) {
    try {
        PostgresAddress::parse(address);
    } catch (const RaisedError& e) {
        return e.err().Description;
    }
    return QStringLiteral("<accepted>");
}

TEST(PostgresAddress, PartsOfTheAddressAndWhatIsLeftToTheEnvironment) {
    const PostgresAddress full =
        PostgresAddress::parse("postgresql://kanzlei@server.local:5433/auftraege?sslmode=require");
    EXPECT_EQ(full.user, "kanzlei");
    EXPECT_EQ(full.host, "server.local");
    EXPECT_EQ(full.port, 5433);
    EXPECT_EQ(full.database, "auftraege");
    EXPECT_EQ(full.options, QStringList{"sslmode=require"});

    const PostgresAddress bare = PostgresAddress::parse("postgres:///auftraege");
    EXPECT_EQ(bare.user, "");
    EXPECT_EQ(bare.host, "");
    EXPECT_EQ(bare.port, 0);
    EXPECT_EQ(bare.database, "auftraege");

    const PostgresAddress socket =
        PostgresAddress::parse("postgresql://%2Frun%2Fpostgresql/b%C3%BCro?port=5434&user=anna");
    EXPECT_EQ(socket.host, "/run/postgresql");
    EXPECT_EQ(socket.database, "büro");
    EXPECT_EQ(socket.port, 5434);
    EXPECT_EQ(socket.user, "anna");
    EXPECT_EQ(PostgresAddress::parse("postgresql://[::1]:5432/x?host=/tmp/s").host, "/tmp/s");
    EXPECT_EQ(PostgresAddress::parse("postgresql://[::1]:6000/x").host, "::1");
    EXPECT_EQ(PostgresAddress::parse("postgresql://[::1]:6000/x").port, 6000);

    EXPECT_TRUE(PostgresAddress::isAddress("PostgreSQL://h/x"));
    EXPECT_FALSE(PostgresAddress::isAddress("/home/anna/postgresql://x.sqlite"));
    EXPECT_FALSE(PostgresAddress::isAddress("demo.sqlite"));
}

TEST(PostgresAddress, APasswordIsRefusedAndNeverRepeated) {
    const QString refused = failure("postgresql://anna:geheim@server/auftraege");
    EXPECT_TRUE(refused.startsWith("Die Datenbankadresse enthält ein Kennwort."))
        << refused.toStdString();
    EXPECT_FALSE(refused.contains("geheim"));
    EXPECT_EQ(failure("postgresql://server/auftraege?password=geheim"), refused);
    EXPECT_EQ(PostgresAddress::withoutPassword("postgresql://anna:geheim@server/auftraege"),
              "postgresql://anna:***@server/auftraege");
    EXPECT_EQ(PostgresAddress::withoutPassword("postgresql://server/a?sslmode=require&password=x"),
              "postgresql://server/a?sslmode=require&password=***");
    EXPECT_EQ(PostgresAddress::withoutPassword("postgresql://anna@server/a"),
              "postgresql://anna@server/a");
    EXPECT_EQ(failure("postgresql://server:port/a"),
              "Die Datenbankadresse postgresql://server:port/a ist ungültig: der Port port ist "
              "keine Portnummer");
    EXPECT_EQ(failure("postgresql://server:70000/a"),
              "Die Datenbankadresse postgresql://server:70000/a ist ungültig: der Port 70000 ist "
              "keine Portnummer");
}

TEST(PostgresDialect, NamesNullsAndTheClockAsTheServerReadsThem) {
    const QDateTime now(QDate(2026, 11, 22), QTime(10, 0, 5));
    auto pg = [&](const QString& sql) {
        return SqlDialect::translate(sql, now, SqlDialect::Target::Postgres);
    };
    EXPECT_EQ(
        pg("SELECT [Mandant/Kanzlei], \"Auftrag Kennung\" FROM "
           "dbo.V_ZPK_Applications_System_AutoJob"),
        "SELECT \"mandant/kanzlei\", \"auftrag kennung\" FROM V_ZPK_Applications_System_AutoJob");
    EXPECT_EQ(pg("select top 5 isnull(Name, '') from tAutoJobJob where Erstellt < getdate()"),
              "select coalesce(Name, '') from tAutoJobJob where Erstellt < timestamp "
              "'2026-11-22 10:00:05' LIMIT 5");
    EXPECT_EQ(pg("select datediff(ww, Erstellt, getdate ( )) from t"),
              "select datediff('week', Erstellt, timestamp '2026-11-22 10:00:05') from t");
    // The history's period condition keeps its index on the server too.
    EXPECT_EQ(pg("select * from v where datediff(dd, v.LetzteAusfuehrung, getdate()) <= 1"),
              "select * from v where v.LetzteAusfuehrung >= '2026-11-21'");
    EXPECT_EQ(pg("select 'getdate() [x] isnull(' AS t"), "select 'getdate() [x] isnull(' AS t");
    // SQLite keeps its own reading.
    EXPECT_EQ(SqlDialect::translate("select isnull([A b], getdate())", now),
              "select ifnull([A b], getdate())");
}

TEST(PostgresScript, StatementsSplitAtTheirEndsOnly) {
    const QStringList statements = splitPostgresScript(
        "-- a comment; not a statement\n"
        "CREATE TABLE t (x text DEFAULT 'a;b');\n"
        "CREATE FUNCTION f() RETURNS int LANGUAGE plpgsql AS $body$ BEGIN RETURN 1; END $body$;\n"
        "/* ; */ INSERT INTO \"t;\" VALUES ('it''s; fine')  ;  ;\n"
        "SELECT $$;$$");
    ASSERT_EQ(statements.size(), 4) << statements.join(" | ").toStdString();
    EXPECT_EQ(statements[0],
              "-- a comment; not a statement\nCREATE TABLE t (x text DEFAULT 'a;b')");
    EXPECT_EQ(statements[1],
              "CREATE FUNCTION f() RETURNS int LANGUAGE plpgsql AS $body$ BEGIN RETURN 1; END "
              "$body$");
    EXPECT_EQ(statements[2], "/* ; */ INSERT INTO \"t;\" VALUES ('it''s; fine')");
    EXPECT_EQ(statements[3], "SELECT $$;$$");
}

}  // namespace
