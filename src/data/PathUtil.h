/*
 * Stateless functions that join, shorten or convert paths as text, so a path need not exist on
 * disk.
 */
#pragma once
// Path helpers whose results always use "/" as separator.

#include <string>

class PathUtil {
public:
    static std::string Combine(const std::string& path1, const std::string& path2);
    static std::string Relate(const std::string& path1, const std::string& path2);
    static std::string TrimBegin(const std::string& path, int n);
    static std::string TrimExt(const std::string& path);
    static std::string Organize(const std::string& path);
};
