#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form8;
}
struct AppState;

// "Edit Password": shows the row that the Passwords window hands over in the shared state and
// hands the edited values back, marking them accepted on OK.
class Form8 : public QDialog {
    Q_OBJECT

public:
    explicit Form8(AppState &state, QWidget *parent = nullptr);
    ~Form8() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void activate();
    void acceptEdit();

    std::unique_ptr<Ui::Form8> ui;
    AppState &m_state;
};
