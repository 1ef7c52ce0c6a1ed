#pragma once
// Sorted-list helpers (lower bound by halving, ordered insert and replace), adding
// without duplicates, reading safely past the end, and small record types.

#include <algorithm>
#include <functional>
#include <vector>

namespace Vek::Utils {

template <class A, class B>
struct Pair {
    A first{};
    B second{};
};

template <class A, class B, class C>
struct Triple {
    A first{};
    B second{};
    C third{};
};

// Compares an element with a key: negative when the element sorts before it, 0 on a match.
template <class T, class K>
using Comparison2 = std::function<int(const T& element, const K& key)>;
template <class T>
using Comparison = std::function<int(const T& a, const T& b)>;

class CollectionUtils {
public:
    template <class T, class K, class Compare>
    static int BinaryBound(const std::vector<T>& list, const K& t, Compare comparison, int begin, int end) {
        int count = end - begin;
        while (count > 0) {
            int half = count / 2;
            if (comparison(list[begin + half], t) < 0) {
                begin += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        return begin;
    }
    template <class T, class K, class Compare>
    static int BinaryBound(const std::vector<T>& list, const K& t, Compare comparison) {
        return BinaryBound(list, t, comparison, 0, static_cast<int>(list.size()));
    }
    template <class T, class Compare>
    static int BinaryBound2(const std::vector<T>& list, const T& t, Compare comparison, int begin, int end) {
        return BinaryBound(list, t, comparison, begin, end);
    }
    template <class T, class Compare>
    static int BinaryBound2(const std::vector<T>& list, const T& t, Compare comparison) {
        return BinaryBound(list, t, comparison);
    }

    // Inserts before the elements that compare equal, unless the list already holds t.
    template <class T, class Compare>
    static void OrderedInsert(std::vector<T>& list, const T& t, Compare comparison) {
        if (std::find(list.begin(), list.end(), t) != list.end()) return;
        list.insert(list.begin() + BinaryBound(list, t, comparison), t);
    }

    // Replaces the element that compares equal and returns it; else inserts t and
    // returns the default value.
    template <class T, class Compare>
    static T OrderedReplace(std::vector<T>& list, const T& t, Compare comparison) {
        int at = BinaryBound(list, t, comparison);
        if (at == static_cast<int>(list.size()) || comparison(list[at], t) != 0) {
            list.insert(list.begin() + at, t);
            return T{};
        }
        T replaced = list[at];
        list[at] = t;
        return replaced;
    }

    template <class T>
    static void DistinctAdd(std::vector<T>& list, const T& v) {
        if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
    }
    template <class T>
    static void DistinctAddRange(std::vector<T>& list, const std::vector<T>& values) {
        for (const T& v : values) DistinctAdd(list, v);
    }

    template <class T>
    static T TryGet(const std::vector<T>& list, int idx) {
        return idx >= 0 && idx < static_cast<int>(list.size()) ? list[idx] : T{};
    }
    template <class T>
    static T Last(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
};

} // namespace Vek::Utils

class ArrayUtil {
public:
    template <class T>
    static void Add(std::vector<T>& array, const T& obj) {
        std::vector<T> grown;
        grown.reserve(array.size() + 1);
        grown.insert(grown.end(), array.begin(), array.end());
        grown.push_back(obj);
        array = std::move(grown);
    }
};
