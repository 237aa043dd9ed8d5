// A clinic's list of its referrals, and the list's export.
#pragma once

#include "referrals/web_tables.h"

#include <QDateTime>

namespace fichero {

struct FollowUpFilter {
    QString clinic;
    QDate from; // of entry, both included; the empty date is earlier than any other
    QDate to;
    QString examCode; // blank for every exam
    QString state;
};

struct FollowUpLine : Referral {
    bool observed = false; // the centre has something to say about the patient
};

// By name. Only the columns that the list shows are read.
std::vector<FollowUpLine> followUpList(Database& portal, const FollowUpFilter& filter);

// The line as the list shows and exports it.
std::vector<Value> cellsOf(const FollowUpLine& line);

// Writes the workbook into `folder`, and answers with its name, without the extension.
QString exportFollowUp(const std::vector<FollowUpLine>& lines, const QString& folder, const QDateTime& now);

} // namespace fichero
