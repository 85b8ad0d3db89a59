/*
 * Checks RangSortierenInt and RangSortierenReal, which sort the first n index/key pairs in place
 * by key, ascending or descending, and keep pairs with equal keys in their given order.
 */
#include "util/rangsortierung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zorvan {
namespace {

// Collects the indexes so that the order after sorting can be compared as a list.
std::vector<int32_t> Reihenfolge(const std::vector<TIntPaar>& paare) {
    std::vector<int32_t> r;
    for (const auto& p : paare) r.push_back(p.index);
    return r;
}

TEST(RangSortieren, AscendingIsStable) {
    // Keys 5, 3, 5, 1 sort to 1, 3, 5, 5, and index 0 stays ahead of 2 among the equal keys.
    std::vector<TIntPaar> p{{0, 5}, {1, 3}, {2, 5}, {3, 1}};
    RangSortierenInt(true, 4, p);
    EXPECT_EQ(Reihenfolge(p), (std::vector<int32_t>{3, 1, 0, 2}));
}

TEST(RangSortieren, DescendingIsStable) {
    std::vector<TIntPaar> p{{0, 5}, {1, 3}, {2, 5}, {3, 1}};
    RangSortierenInt(false, 4, p);
    EXPECT_EQ(Reihenfolge(p), (std::vector<int32_t>{0, 2, 1, 3}));
}

TEST(RangSortieren, OnlyTheFirstNPairsAndNeverPastTheArray) {
    std::vector<TIntPaar> p{{0, 9}, {1, 3}, {2, 1}};
    // With n = 2 only the keys 9 and 3 are sorted and the third pair stays put; an n of 50 is cut
    // to the array size.
    RangSortierenInt(true, 2, p);
    EXPECT_EQ(Reihenfolge(p), (std::vector<int32_t>{1, 0, 2}));
    RangSortierenInt(true, 50, p);
    EXPECT_EQ(Reihenfolge(p), (std::vector<int32_t>{2, 1, 0}));
    std::vector<TIntPaar> leer;
    // An empty vector and a negative n only have to return.
    RangSortierenInt(true, 3, leer);
    RangSortierenInt(true, -1, p);
}

TEST(RangSortieren, RealKeysWithNaNStayInRange) {
    // NaN compares false both ways: its rank collides and is moved on, never past the end.
    std::vector<TRealPaar> p{{0, 2.0}, {1, std::nan("")}, {2, 1.0}};
    RangSortierenReal(true, 3, p);
    std::vector<int64_t> r;
    for (const auto& x : p) r.push_back(x.index);
    // The pair with the NaN key ends up first, and the other two keep their relative order.
    EXPECT_EQ(r, (std::vector<int64_t>{1, 0, 2}));
}

}  // namespace
}  // namespace zorvan
