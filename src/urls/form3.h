#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form3;
}
struct AppState;

// The Edit URL dialog. It takes the selected row's texts from the shared state and, on OK,
// hands the edited texts back there with UrlEditAccepted set; the main window writes them into
// the row when it becomes active again.
class Form3 : public QDialog {
    Q_OBJECT

public:
    Form3(AppState &state, QWidget *parent);
    ~Form3() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void activate();
    void takeDescription();
    void fillAssociations();
    void ok();
    bool urlIsGiven();
    void handBack();

    std::unique_ptr<Ui::Form3> ui;
    AppState &m_state;
};
