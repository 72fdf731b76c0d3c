// A fuzz target without libFuzzer: runs it once on each file given, and on every file below
// each folder given, so that the regular builds replay the corpora (and the inputs that
// once broke a rule) as a test.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  std::vector<std::filesystem::path> entrees;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path p(argv[i]);
    if (std::filesystem::is_directory(p)) {
      for (const auto& e : std::filesystem::recursive_directory_iterator(p))
        if (e.is_regular_file()) entrees.push_back(e.path());
    } else {
      entrees.push_back(p);
    }
  }
  std::sort(entrees.begin(), entrees.end());
  for (const auto& p : entrees) {
    std::ifstream in(p, std::ios::binary);
    const std::vector<char> octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "%s\n", p.string().c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
  }
  std::printf("%zu inputs replayed\n", entrees.size());
  return entrees.empty() ? 1 : 0;
}
