// View > Unread Keys: the keys of a rules text that were not compared, one
// row each: line, section, key, value and why.
#pragma once

#include <QDialog>

class QTableWidget;

namespace kestrune {

struct RulesNotes;

class UnreadKeysDialog : public QDialog {
    Q_OBJECT

public:
    explicit UnreadKeysDialog(const RulesNotes& notes, QWidget* parent = nullptr);

    QTableWidget* table() const noexcept { return table_; }

private:
    QTableWidget* table_ = nullptr;
};

} // namespace kestrune
