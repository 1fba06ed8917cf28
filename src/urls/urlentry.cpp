// SPDX-License-Identifier: MIT
#include "urls/urlentry.h"

#include "data/textutil.h"
#include "ui/hiddenpassword.h"
#include "ui/messages.h"
#include "urls/urlsearch.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

// The passwords of the drop-down as they are listed: hidden or not, each with its login name.
// A chosen line puts its password, its edit text, into the box.
class PasswordChoiceModel : public QStandardItemModel {
public:
    // The login name is kept beside the password, which is the item's own text.
    static constexpr int LoginRole = Qt::UserRole + 1;

    using QStandardItemModel::QStandardItemModel;

    void setShown(bool shown) {
        m_shown = shown;
        // Makes an open list redraw its texts. An empty model has no last row to name, hence the
        // test.
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
    }

    QVariant data(const QModelIndex &index, int role) const override {
        // Other roles pass through unchanged, EditRole above all: an editable combo box takes the
        // chosen text from it, so the box receives the real password while the list shows a
        // substitute.
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
            return QStandardItemModel::data(index, role);
        const QString password = QStandardItemModel::data(index, Qt::EditRole).toString();
        const QString login = QStandardItemModel::data(index, LoginRole).toString();
        const QString shown = m_shown                   ? password
                              : role == Qt::DisplayRole ? HiddenPasswordText
                                                        : HiddenPasswordName();
        if (login.isEmpty() || login == EmptyMarker)
            return shown;
        // The two-argument arg() fills both places in one pass, so a “%2” inside a password is not
        // taken for a place marker.
        return QStringLiteral("%1 (%2)").arg(shown, login);
    }

private:
    bool m_shown = false;
};

// The cast is unchecked, so it may be used only on a box that went through
// MakePasswordChoiceBox().
PasswordChoiceModel *passwordChoices(const QComboBox *combo) {
    return static_cast<PasswordChoiceModel *>(combo->model());
}

} // namespace

QString NoneIfEmpty(const QString &text) {
    return text.isEmpty() ? EmptyMarker : text;
}

void KeepTypedText(QComboBox *combo) {
    combo->setCompleter(nullptr);
}

void FillComboList(QComboBox *combo, const Table<QString, AppState::MaxChoices> &choices,
                   int count) {
    combo->clear();
    // The table counts from 1, and a count beyond MaxChoices is cut down to it, so no index runs
    // past the last choice.
    for (int k = 1; k <= qMin(count, AppState::MaxChoices); ++k)
        combo->addItem(choices(k));
}

void MakePasswordChoiceBox(QComboBox *combo) {
    // setModel() does not take ownership; the combo box as parent deletes the model.
    auto *model = new PasswordChoiceModel(combo);
    combo->setModel(model);
    KeepTypedText(combo);
    AddRevealButton(combo->lineEdit(), false);
    // The action is found by its object name, so the reveal button must have been added before.
    // Toggling it then switches the drop-down list along with the box.
    const QAction *reveal = combo->lineEdit()->findChild<QAction *>(QStringLiteral("showpassword"));
    QObject::connect(reveal, &QAction::toggled, model, &PasswordChoiceModel::setShown);
}

void FillPasswordChoices(QComboBox *combo, const AppState &state) {
    FillComboList(combo, state.PasswordChoices, state.PasswordChoiceCount);
    // Must follow FillComboList(), which replaces the items and the logins with them. Choices
    // count from 1 and combo items from 0: choice 3 belongs to item 2.
    for (int k = 1; k <= qMin(state.PasswordChoiceCount, AppState::MaxChoices); ++k)
        combo->setItemData(k - 1, state.PasswordChoiceLogins(k), PasswordChoiceModel::LoginRole);
    passwordChoices(combo)->setShown(state.PasswordsShown);
    SetPasswordShown(combo->lineEdit(), state.PasswordsShown);
}

// True means refused, the opposite sense to AcceptSameUrl().
bool RefuseAsterisks(QWidget *parent, const QString &description) {
    if (!description.contains(CommentMarker))
        return false;
    Messages::exclamation(
        parent, QCoreApplication::translate("UrlEntry", "Asterisks Not Allowed"),
        QCoreApplication::translate(
            "UrlEntry", "Sorry, asterisks are not allowed in the URL description box."));
    return true;
}

bool AcceptSameUrl(QWidget *parent, const QString &title, const AppState &state,
                   const SameUrlLookup &lookup, const QString &url) {
    // Calling an empty std::function would throw, so without a lookup the URL is accepted unasked.
    const std::optional<UrlPlace> place = lookup ? lookup(url) : std::nullopt;
    if (!place)
        return true;
    // The page number is filled in first and the two texts together, so a “%3” in a page name
    // stays as it is.
    return Messages::askYesNo(
        parent, title,
        QCoreApplication::translate("UrlEntry",
                                    "This URL is already on page %1 “%2” as “%3”. Add it anyway?")
            .arg(place->page)
            .arg(TrimTrailingBlanks(state.PageNames(place->page)),
                 ShownDescription(place->description)),
        QMessageBox::No);
}
