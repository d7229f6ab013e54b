// Archives for the tests, written with libzip: plain files, directories, and
// entries no well-made archive holds (names leading out, links).
#pragma once

#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <zip.h>

struct ZipEntry {
  std::string name;      // a name ending in '/' is a directory
  std::string data;
  bool link = false;     // a Unix symbolic link to data
};

inline void makezip(const std::string& path, const std::vector<ZipEntry>& entries)
{
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (z == nullptr)
    throw std::runtime_error("cannot create " + path);
  for (const auto& e : entries) {
    zip_int64_t index;
    if (!e.name.empty() && e.name.back() == '/') {
      index = zip_dir_add(z, e.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      zip_source_t* src = zip_source_buffer(z, e.data.data(), e.data.size(), 0);
      index = zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
    }
    if (index < 0)
      throw std::runtime_error("cannot add " + e.name);
    if (e.link)
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
  }
  if (zip_close(z) != 0)
    throw std::runtime_error("cannot write " + path);
}
