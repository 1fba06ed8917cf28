#include "main/form1.h"
#include "modaldriver.h"
#include "tempworkdir.h"

#include <QPushButton>
#include <QTest>

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void startsInAnEmptyFolder();
};

void TestForm1::startsInAnEmptyFolder() {
    TempWorkDir dir;
    Form1 form;
    form.show();
    QCOMPARE(control<QPushButton>(&form, "Command9")->text(), QString("Page 1 - Untitled"));
}

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
