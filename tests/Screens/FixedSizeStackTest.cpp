// The stack the screen manager relies on: order after every operation, cleared slots,
// NULL for bad requests, and the full and empty edges.
#include "Screens/FixedSizeStack.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

int a, b, c, d, p;

std::vector<void*> contents(const FixedSizeStack& s) {
  std::vector<void*> out;
  for (int i = 0; i < s.size(); i++) out.push_back(s.get(i));
  return out;
}

void fill(FixedSizeStack& s, std::initializer_list<void*> items) {
  for (void* item : items) s.push(item);
}

TEST(FixedSizeStack, PushBelowInsertsUnderTheTopAndPopBelowTakesItBack) {
  FixedSizeStack s(10);
  fill(s, {&a, &b});
  s.pushBelow(&p);
  EXPECT_EQ(contents(s), (std::vector<void*>{&a, &p, &b}));
  EXPECT_EQ(s.popBelow(), &p);
  EXPECT_EQ(contents(s), (std::vector<void*>{&a, &b}));
}

TEST(FixedSizeStack, PushBelowOnAnEmptyStackPushes) {
  FixedSizeStack s(10);
  s.pushBelow(&p);
  EXPECT_EQ(contents(s), (std::vector<void*>{&p}));
  s.pushBelow(&a);
  EXPECT_EQ(contents(s), (std::vector<void*>{&a, &p}));
}

TEST(FixedSizeStack, RemoveShiftsTheUpperElementsDown) {
  FixedSizeStack s(10);
  fill(s, {&a, &b, &c});
  EXPECT_EQ(s.remove(3), nullptr);
  EXPECT_EQ(s.remove(-1), nullptr);
  EXPECT_EQ(s.size(), 3);
  EXPECT_EQ(s.remove(0), &a);
  EXPECT_EQ(contents(s), (std::vector<void*>{&b, &c}));
  EXPECT_EQ(s.remove(1), &c);
  EXPECT_EQ(contents(s), (std::vector<void*>{&b}));
}

TEST(FixedSizeStack, EmptyAndSingleElementRequestsReturnNull) {
  FixedSizeStack s(3);
  EXPECT_EQ(s.pop(), nullptr);
  EXPECT_EQ(s.popBelow(), nullptr);
  EXPECT_EQ(s.remove(0), nullptr);
  s.push(&a);
  EXPECT_EQ(s.popBelow(), nullptr);
  EXPECT_EQ(s.size(), 1);
  EXPECT_EQ(s.pop(), &a);
  EXPECT_EQ(s.size(), 0);
}

TEST(FixedSizeStack, AFullStackDropsPushesWithADiagnostic) {
  FixedSizeStack s(3);
  fill(s, {&a, &b, &c});
  testing::internal::CaptureStderr();
  s.push(&d);
  s.pushBelow(&p);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(contents(s), (std::vector<void*>{&a, &b, &c}));
  EXPECT_NE(err.find("full"), std::string::npos);
}

// Every removal clears the slot it vacates, so a later push into it starts clean and
// the slot at size() is NULL after any of them.
TEST(FixedSizeStack, VacatedSlotsAreCleared) {
  FixedSizeStack s(4);
  fill(s, {&a, &b, &c, &d});
  s.pop();
  EXPECT_EQ(s.get(3), nullptr);
  s.popBelow();
  EXPECT_EQ(s.get(2), nullptr);
  s.remove(0);
  EXPECT_EQ(s.get(1), nullptr);
  EXPECT_EQ(contents(s), (std::vector<void*>{&c}));
}

}  // namespace
