#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form11;
}
struct AppState;
// "Edit E-Mail Address": shows the name and address handed over by the Email Addresses window
// and hands the edited values back, with the mailing date cleared.
class Form11 : public QDialog {
    Q_OBJECT

public:
    explicit Form11(AppState &state, QWidget *parent = nullptr);
    ~Form11() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void accepted();

    std::unique_ptr<Ui::Form11> ui;
    AppState &m_state;
};
