/*
 * Fills a dialog once, in its constructor, from the notes it is given: a summary line, a table and
 * a Close button. The texts are copied into table items and the notes are not kept, so they need
 * to live only until the constructor returns.
 */
#include "UnreadKeysDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Cp1252Text.h"
#include "rules/RulesTextReader.h"

namespace kestrune {

UnreadKeysDialog::UnreadKeysDialog(const RulesNotes& notes, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("unreadKeysDialog"));
    setWindowTitle(QStringLiteral("Unread Keys"));
    auto* layout = new QVBoxLayout(this);
    // The count covers every key; past the reader's list limit the table
    // holds only the first ones.
    auto* summary = new QLabel(QString::number(notes.count) + (notes.count == 1 ? QStringLiteral(" key not compared")
                                                                                : QStringLiteral(" keys not compared")),
                               this);
    summary->setObjectName(QStringLiteral("unreadSummary"));
    layout->addWidget(summary);

    // Sized by the listed notes rather than by the count, so that the loop below has one row for
    // each; without notes only the headings show.
    table_ = new QTableWidget(static_cast<int>(notes.listed.size()), 5, this);
    table_->setObjectName(QStringLiteral("unreadTable"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Line"), QStringLiteral("Section"), QStringLiteral("Key"),
                                       QStringLiteral("Value"), QStringLiteral("Reason")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    int row = 0;
    for (const RulesNote& note : notes.listed) {
        const QString cells[] = {QString::number(note.line), Cp1252ToQString(note.section), Cp1252ToQString(note.key),
                                 Cp1252ToQString(note.value), Cp1252ToQString(RulesNoteKindText(note.kind))};
        // The table takes ownership of the item.
        for (int column = 0; column < 5; ++column) table_->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    // Measures the cells as they are now, so it has to follow the loop.
    table_->resizeColumnsToContents();
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the box emits rejected for it.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 400);
}

} // namespace kestrune
