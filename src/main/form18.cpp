#include "main/form18.h"
#include "ui_form18.h"

#include "main/form1.h"
#include "ui/dialogwindow.h"
#include "ui/listtable.h"

Form18::Form18(Form1 *form1)
    : QDialog(form1, DialogWindowFlags)
    , ui(std::make_unique<Ui::Form18>())
    , m_form1(form1) {
    ui->setupUi(this);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    ui->List1->setFont(font);
    m_table = new ListTable({ui->List1}, this);
    connect(m_table, &ListTable::doubleClicked, this, &Form18::goToChosenPage);
    setFixedSize(360, 320);
}

Form18::~Form18() = default;

void Form18::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    fill();
}

void Form18::fill() {
    m_form1->loadPageNames();
    AppState &state = m_form1->state();
    m_table->clear();
    for (int k = 1; k <= state.PageCount; ++k) {
        // The count is read again from the file, so every page listed needs its file path.
        m_form1->setPageFilePath(k);
        m_table->appendRow({m_form1->PageCaption(k)});
    }
    m_table->selectRow(-1);
}

void Form18::goToChosenPage() {
    // A double-click below the last row with none selected names no page.
    const int row = m_table->selectedRow();
    if (row < 0)
        return;
    if (m_form1->goToPage(row + 1))
        accept();
}
