// Finding a returning student by surnames, names or RUT.
#pragma once

#include "data/database.h"
#include "enrollment/record.h"

namespace fichero {

// Reads the students once and searches in memory, so that the list keeps up with typing on a far server.
class StudentSearch {
public:
    explicit StudentSearch(Database& school);

    // The students in whose name or RUT every word of `text` stands, whatever its accents, dots and dash, by
    // surnames. Each comes once, with the RUT, the names and the year of the latest record.
    std::vector<Student> matching(const QString& text) const;

private:
    struct Entry {
        QString key;
        Student student;
    };

    std::vector<Entry> entries_;
};

} // namespace fichero
