// Build-time generator: a UTF-8 string-table file into Windows-1252 data in C++.
// Input lines: "<id><TAB><text>"; '#' starts a comment line. Escapes in text:
// \n line feed, \r carriage return, \t tab, \\ backslash, \xHH one raw byte.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Unicode code points that Windows-1252 places in 0x80-0x9F.
int Cp1252High(char32_t c) {
  static const char32_t table[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  for (int i = 0; i < 32; ++i)
    if (table[i] == c && c != 0) return 0x80 + i;
  return -1;
}

bool Encode(const std::string& in, std::string& out, std::string& error) {
  for (size_t i = 0; i < in.size();) {
    unsigned char b = static_cast<unsigned char>(in[i]);
    if (b == '\\' && i + 1 < in.size()) {
      char e = in[i + 1];
      i += 2;
      switch (e) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        case 'x': {
          if (i + 2 > in.size()) { error = "short \\x escape"; return false; }
          out += static_cast<char>(std::stoi(in.substr(i, 2), nullptr, 16));
          i += 2;
          break;
        }
        default: error = std::string("unknown escape \\") + e; return false;
      }
      continue;
    }
    char32_t cp;
    int len;
    if (b < 0x80) { cp = b; len = 1; }
    else if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; len = 2; }
    else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; len = 3; }
    else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; len = 4; }
    else { error = "bad UTF-8"; return false; }
    if (i + len > in.size()) { error = "truncated UTF-8"; return false; }
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(in[i + k]) & 0x3F);
    i += len;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) { out += static_cast<char>(cp); continue; }
    int high = Cp1252High(cp);
    if (high < 0) { error = "character outside Windows-1252"; return false; }
    out += static_cast<char>(high);
  }
  return true;
}

// Id ranges "first-last,first-last"; empty: every id.
bool ParseRanges(const std::string& text, std::vector<std::pair<long, long>>& ranges) {
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    long first = 0, last = 0;
    char dash = 0;
    std::stringstream one(part);
    if (!(one >> first >> dash >> last) || dash != '-' || first > last) return false;
    ranges.emplace_back(first, last);
  }
  return !ranges.empty();
}

bool InRanges(long id, const std::vector<std::pair<long, long>>& ranges) {
  if (ranges.empty()) return true;
  for (const auto& [first, last] : ranges)
    if (id >= first && id <= last) return true;
  return false;
}

// Adds the entries of a table file whose ids lie in ranges; false after reporting an error.
bool ReadTable(const char* path, const std::vector<std::pair<long, long>>& ranges,
               std::map<long, std::string>& entries) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot open\n";
    return false;
  }
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    std::string idText = line.substr(0, tab);
    char* end = nullptr;
    long id = std::strtol(idText.c_str(), &end, 10);
    if (tab == std::string::npos || end == idText.c_str() || *end != 0 || id < 0 || id > 65535) {
      std::cerr << path << ":" << lineNo << ": expected <id><TAB><text>\n";
      return false;
    }
    if (!InRanges(id, ranges)) continue;
    std::string text, error;
    if (!Encode(line.substr(tab + 1), text, error)) {
      std::cerr << path << ":" << lineNo << ": " << error << "\n";
      return false;
    }
    if (!entries.emplace(id, text).second) {
      std::cerr << path << ":" << lineNo << ": duplicate id " << id << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace

// strgen table.txt out.cpp [shared.txt first-last,first-last]...
// The texts of a shared table's ranges join the table's own; an id in both is an error.
int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::cerr << "usage: strgen table.txt out.cpp [shared.txt first-last,...]...\n";
    return 2;
  }
  std::map<long, std::string> entries;
  if (!ReadTable(argv[1], {}, entries)) return 1;
  for (int a = 3; a + 1 < argc; a += 2) {
    std::vector<std::pair<long, long>> ranges;
    if (!ParseRanges(argv[a + 1], ranges)) {
      std::cerr << argv[a + 1] << ": expected first-last,first-last\n";
      return 2;
    }
    if (!ReadTable(argv[a], ranges, entries)) return 1;
  }
  std::ostringstream o;
  o << "// Generated from " << argv[1] << "; do not edit.\n"
    << "#include \"common/module_strings.h\"\n\n"
    << "namespace {\nconst platform::StringEntry kEntries[] = {\n";
  for (const auto& [id, text] : entries) {
    o << "    {" << id << ", \"";
    for (unsigned char c : text) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') o << c; else o << buf;
    }
    o << "\", " << text.size() << "},\n";
  }
  if (entries.empty()) o << "    {0, \"\", 0},\n";
  o << "};\n}  // namespace\n\n"
    << "const platform::StringTable& common::ModuleStrings() {\n"
    << "  static const platform::StringTable table{kEntries, " << entries.size() << "};\n"
    << "  return table;\n}\n";
  std::ofstream out(argv[2], std::ios::binary);
  out << o.str();
  return out ? 0 : 1;
}
