// SPDX-License-Identifier: MIT
#include "ui/passwordclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Long enough for a test to look before it runs out, short enough to wait for.
constexpr auto Lifetime = 100ms;

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

} // namespace

// Both tests drive a PasswordClipboard and then read the application's clipboard directly, so they
// judge what another program would find there, not what the class reports.
class TestPasswordClipboard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void everyCopyIsMarkedSecret_data();
    void everyCopyIsMarkedSecret();
    void onlyAPasswordStillOnTheClipboardIsTakenOff_data();
    void onlyAPasswordStillOnTheClipboardIsTakenOff();
};

// QtTest runs this ahead of every data row. "before" differs from all texts the rows expect, so a
// copy that did nothing cannot pass.
void TestPasswordClipboard::init() {
    QGuiApplication::clipboard()->setText("before");
}

void TestPasswordClipboard::everyCopyIsMarkedSecret_data() {
    QTest::addColumn<bool>("password");
    QTest::addColumn<QString>("text");
    QTest::newRow("password") << true << "s3cret";
    QTest::newRow("login name") << false << "alice";
    QTest::newRow("password with inner blanks") << true << "two words";
    // An empty password still has to replace "before", carry the mark and count as pending.
    QTest::newRow("empty password") << true << "";
}

void TestPasswordClipboard::everyCopyIsMarkedSecret() {
    QFETCH(bool, password);
    QFETCH(QString, text);
    // The copier must live until the checks are done, because its destructor takes a pending
    // password off the clipboard.
    PasswordClipboard clipboard(Lifetime);
    if (password)
        clipboard.copyPassword(text);
    else
        clipboard.copyLoginName(text);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), text);
    QVERIFY(data->hasFormat("x-kde-passwordManagerHint"));
    // Clipboard managers that know this format leave an entry with the value "secret" out of their
    // history. Login names carry it as well.
    QCOMPARE(data->data("x-kde-passwordManagerHint"), QByteArray("secret"));
    QCOMPARE(clipboard.passwordPending(), password);
}

// A null copiedOver means that nothing is copied over. The column "left" is the clipboard's text
// at the end.
void TestPasswordClipboard::onlyAPasswordStillOnTheClipboardIsTakenOff_data() {
    QTest::addColumn<bool>("password");
    QTest::addColumn<QString>("copiedOver");
    QTest::addColumn<bool>("destroyed");
    QTest::addColumn<QString>("left");
    QTest::newRow("password, lifetime over") << true << QString() << false << "";
    QTest::newRow("password, copier gone") << true << QString() << true << "";
    QTest::newRow("password copied over, lifetime over") << true << "other" << false << "other";
    QTest::newRow("password copied over, copier gone") << true << "other" << true << "other";
    // The text alone decides: the same "s3cret" put there by someone else is taken off too, while
    // "other" stays.
    QTest::newRow("password copied over by its own text") << true << "s3cret" << false << "";
    QTest::newRow("login name, lifetime over") << false << QString() << false << "s3cret";
    QTest::newRow("login name, copier gone") << false << QString() << true << "s3cret";
}

void TestPasswordClipboard::onlyAPasswordStillOnTheClipboardIsTakenOff() {
    QFETCH(bool, password);
    QFETCH(QString, copiedOver);
    QFETCH(bool, destroyed);
    QFETCH(QString, left);
    // Held by pointer so that a row can destroy the copier in the middle of the test.
    auto clipboard = std::make_unique<PasswordClipboard>(Lifetime);
    if (password)
        clipboard->copyPassword("s3cret");
    else
        clipboard->copyLoginName("s3cret");
    QCOMPARE(clipboardText(), QString("s3cret"));
    if (!copiedOver.isNull())
        QGuiApplication::clipboard()->setText(copiedOver);
    if (destroyed) {
        // The destructor has to clear the clipboard at once, without waiting for the lifetime to
        // run out.
        clipboard.reset();
    } else {
        // Nothing is pending after a login name; the wait shows that no clearing follows.
        QTest::qWait(int(Lifetime.count()) * 2);
        // After 200 ms the 100 ms lifetime should be over; on a slow machine this goes on polling
        // until the password is no longer pending.
        QTRY_VERIFY(!clipboard->passwordPending());
    }
    QCOMPARE(clipboardText(), left);
}

QTEST_MAIN(TestPasswordClipboard)
#include "test_passwordclipboard.moc"
