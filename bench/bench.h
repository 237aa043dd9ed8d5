// Measuring: a benchmark is a test fixture over ODBC that prints figures and asserts no speed.
#pragma once

#include "support/installation_test.h"

namespace fichero {

#define OVER_ODBC(Suite) INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Engine::Postgres), engineName)

double secondsOf(const std::function<void()>& action);

// The time it takes to fetch every value of a query and do nothing with it: the best of three.
double bareReadSeconds(Database& database, const Sql& query);

// Runs a batch program in a process of its own, and answers with the most memory that it held.
double peakMegabytesOf(const QString& home, const QString& program);

// Prints one line of the results: a figure, and beside it the most that it should be, if it has a target.
void figure(const QString& what, double measured, const QString& unit, std::optional<double> target = {});

} // namespace fichero
