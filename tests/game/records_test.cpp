// The list of records is the one place run-long state is named: each entry's header declares it,
// and the README's two tables (the records, the state kept outside them) name exactly what the
// list holds, in its order.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/records.h"

namespace {

std::string read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Row {
  std::string first, second;
};

// The rows of the README table whose header line starts with `head`: the first two cells, without
// their backquotes.
std::vector<Row> table_rows(const std::string& text, const std::string& head) {
  std::vector<Row> rows;
  size_t at = text.find("\n" + head);
  if (at == std::string::npos) return rows;
  std::istringstream lines(text.substr(at + 1));
  std::string line;
  std::getline(lines, line);  // the header
  std::getline(lines, line);  // the rule
  auto cell = [](std::string c) {
    while (!c.empty() && (c.front() == ' ' || c.front() == '`')) c.erase(c.begin());
    while (!c.empty() && (c.back() == ' ' || c.back() == '`')) c.pop_back();
    return c;
  };
  while (std::getline(lines, line) && line.rfind("|", 0) == 0) {
    const size_t a = line.find('|', 1), b = line.find('|', a + 1);
    if (a == std::string::npos || b == std::string::npos) break;
    rows.push_back({cell(line.substr(1, a - 1)), cell(line.substr(a + 1, b - a - 1))});
  }
  return rows;
}

TEST(Records, EachIsDeclaredOnceInItsHeader) {
  std::set<std::string> names;
  for (const RecordEntry& r : records()) {
    EXPECT_TRUE(names.insert(r.name).second) << r.name << " is listed twice";
    const std::string header = read(std::string(PK_SOURCE_DIR) + "/src/" + r.header);
    ASSERT_FALSE(header.empty()) << r.header;
    EXPECT_NE(header.find(" " + std::string(r.name) + ";"), std::string::npos)
        << r.header << " does not declare " << r.name;
    EXPECT_NE(r.reset, nullptr) << r.name;
  }
  for (const OutsideEntry& o : state_outside_records()) {
    std::ifstream in(std::string(PK_SOURCE_DIR) + "/src/" + o.place);
    EXPECT_TRUE(in.good()) << o.name << ": no " << o.place;
    EXPECT_GT(std::string(o.reason).size(), 20u) << o.name;
  }
}

TEST(Records, TheReadmeNamesExactlyTheList) {
  const std::string readme = read(std::string(PK_SOURCE_DIR) + "/README.md");
  ASSERT_FALSE(readme.empty());
  std::vector<std::string> listed, expected;
  for (const Row& r : table_rows(readme, "| record | header |")) listed.push_back(r.first + " " + r.second);
  for (const RecordEntry& r : records()) expected.push_back(std::string(r.name) + " " + r.header);
  EXPECT_EQ(listed, expected) << "the README's table of records and devtools/records.cpp differ";

  listed.clear();
  expected.clear();
  for (const Row& r : table_rows(readme, "| kept outside the records | file |"))
    listed.push_back(r.first + " " + r.second);
  for (const OutsideEntry& o : state_outside_records())
    expected.push_back(std::string(o.name) + " " + o.place);
  EXPECT_EQ(listed, expected) << "the README's table of state outside the records and "
                                 "devtools/records.cpp differ";
}

}  // namespace
