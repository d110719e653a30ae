// The database the program is started on cannot be used: the user reads why in a message box,
// the file stays as it was.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QFile>
#include <QTemporaryDir>

#include "gui/QtUi.h"
#include "host/DatabaseOpenFailure.h"
#include "host/DesktopProgram.h"
#include "tests/host/ProgramFixture.h"
#include "tests/host/RealInput.h"

namespace {

class DatabaseOpenFailureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        config_ = std::make_shared<SuiteConfig>(SuiteConfig::defaults());
        config_->paths[41] = dir_.path() + QStringLiteral("/bin/");
        config_->paths[83] = dir_.path() + QStringLiteral("/data");
        config_->traceFilePath = dir_.path() + QStringLiteral("/trace.log");
    }

    // Starts the program on the path; the text the user is shown, empty when it opened.
    QString startOn(const QString& path) {
        config_->databasePath = path;
        try {
            DesktopProgram program(config_);
        } catch (const RaisedError& e) {
            return databaseOpenFailureText(path, e.err());
        }
        return {};
    }

    void writeFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray readFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    std::shared_ptr<SuiteConfig> config_;
};

TEST_F(DatabaseOpenFailureTest, FileThatIsNoDatabaseIsNamedAndLeftUntouched) {
    const QString path = dir_.path() + QStringLiteral("/notizen.sqlite");
    const QByteArray bytes = QByteArray("Nur eine Notiz, keine Datenbank.\n").repeated(200);
    writeFile(path, bytes);

    const QString text = startOn(path);

    EXPECT_EQ(text, QStringLiteral("Die Datenbank %1 kann nicht geöffnet werden.\r\n\r\n"
                                   "Die Datei ist keine Datenbank dieses Programms oder sie ist "
                                   "beschädigt. Sie bleibt unverändert.\r\n\r\n"
                                   "Meldung der Datenbank (Nr. 26): file is not a database\r\n\r\n"
                                   "Das Programm wird beendet.")
                        .arg(path));
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
}

TEST_F(DatabaseOpenFailureTest, PathBelowAFileCannotBeCreated) {
    const QString blocker = dir_.path() + QStringLiteral("/daten");
    writeFile(blocker, "eine Datei, kein Verzeichnis");
    const QString path = blocker + QStringLiteral("/suite.sqlite");

    const QString text = startOn(path);

    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Die Datenbank %1 kann nicht geöffnet werden.\r\n\r\nDie Datei kann im "
                       "Verzeichnis %2 nicht angelegt werden. Bitte prüfen Sie, ob das "
                       "Verzeichnis besteht und beschrieben werden darf.\r\n\r\nMeldung der "
                       "Datenbank (Nr. 14): ")
            .arg(path, blocker)))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Das Programm wird beendet.")));
    EXPECT_EQ(readFile(blocker), QByteArray("eine Datei, kein Verzeichnis"));
}

TEST_F(DatabaseOpenFailureTest, ReadOnlyFileIsRefusedBeforeAnythingIsTyped) {
    const QString path = dir_.path() + QStringLiteral("/suite.sqlite");
    ASSERT_EQ(startOn(path), QString());
    const QByteArray before = readFile(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (::access(path.toLocal8Bit().constData(), W_OK) == 0) {
        GTEST_SKIP() << "the user may write every file (root)";
    }

    const QString text = startOn(path);

    EXPECT_TRUE(text.contains(QStringLiteral(
        "Die Datei ist schreibgeschützt. Ohne Schreibrecht können Aufträge und Zeitpläne nicht "
        "gespeichert werden; das Programm öffnet sie deshalb nicht.\r\n\r\nMeldung der "
        "Datenbank (Nr. 8): attempt to write a readonly database")))
        << text.toStdString();
    EXPECT_EQ(readFile(path), before);
}

TEST_F(DatabaseOpenFailureTest, ReadOnlyCauseIsToldForTheReadOnlyCode) {
    const QString path = dir_.path() + QStringLiteral("/suite.sqlite");
    writeFile(path, "x");
    EXPECT_TRUE(databaseOpenFailureText(path, ErrObject{8,
                                                        QStringLiteral("attempt to write a "
                                                                       "readonly database"),
                                                        {},
                                                        0})
                    .contains(QStringLiteral("Die Datei ist schreibgeschützt.")));
}

TEST_F(DatabaseOpenFailureTest, AServerThatCannotBeReachedIsNamedWithoutAPassword) {
    // Nothing listens on port 1: the start fails at once, with the server's words.
    const QString text = startOn(QStringLiteral("postgresql://anna@127.0.0.1:1/buero"));
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "Die Datenbank postgresql://anna@127.0.0.1:1/buero kann nicht geöffnet werden.\r\n\r\n"
        "Der Datenbankserver ist nicht erreichbar oder er lässt die Anmeldung nicht zu. Bitte "
        "prüfen Sie die Adresse, den Benutzer und sein Kennwort (~/.pgpass oder PGPASSWORD) und "
        "ob der Server läuft.\r\n\r\nMeldung der Datenbank (Nr. 14): ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\nDas Programm wird beendet.")));

    const QString secret = startOn(QStringLiteral("postgresql://anna:geheim@server/buero"));
    EXPECT_FALSE(secret.contains(QStringLiteral("geheim"))) << secret.toStdString();
    EXPECT_TRUE(secret.startsWith(
        QStringLiteral("Die Datenbank postgresql://anna:***@server/buero kann nicht geöffnet")));
    EXPECT_TRUE(secret.contains(QStringLiteral("Die Datenbankadresse enthält ein Kennwort.")));

    const auto textFor = [](long number, const char* message) {
        return databaseOpenFailureText(QStringLiteral("postgresql://server/buero"),
                                       ErrObject{number, QString::fromUtf8(message), {}, 0});
    };
    EXPECT_TRUE(textFor(14, "FATAL:  database \"buero\" does not exist")
                    .contains(QStringLiteral("Diese Datenbank gibt es auf dem Server nicht.")));
    EXPECT_TRUE(textFor(8, "cannot execute in a read-only transaction")
                    .contains(QStringLiteral("Die Datenbank kann nur gelesen werden.")));
}

TEST_F(DatabaseOpenFailureTest, TheTextIsShownInTheMessageBox) {
    real_input::MessageBoxes boxes;
    QtUi ui;
    const QString path = dir_.path() + QStringLiteral("/notizen.sqlite");
    writeFile(path, "keine Datenbank, aber lang genug fuer einen Kopf ...................");
    const QString text = startOn(path);
    ASSERT_FALSE(text.isEmpty());

    showDatabaseOpenFailure(ui, text);

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().at(0).contains(path)) << boxes.shown().at(0).toStdString();
    EXPECT_TRUE(boxes.shown().at(0).contains(QStringLiteral("keine Datenbank dieses Programms")));
}

}  // namespace
