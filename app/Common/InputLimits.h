#pragma once
// Size limits on outside input the program reads whole into memory: a JSON reply of the web
// client (the app API, the business platform, the pop-up service) and a configuration file
// (Configs/*.json, user.ini). Each is a deployment setting, "Limits/JsonReplyMaxBytes" and
// "Limits/ConfigFileMaxBytes"; a missing or non-positive value gives the 4 MiB default. Input
// over a limit is refused as a malformed one would be.
//
// Limits on what the service's texts may hold once read: a message's text ("Limits/
// MessageTextMaxChars"), the FAQ categories of a product ("Limits/FaqCategoriesMax"), the
// questions of a category ("Limits/FaqQuestionsMax") and an answer ("Limits/FaqAnswerMaxChars").
// Text beyond them is cut, entries beyond them are dropped, each with a log line where it happens.

#include <QtGlobal>

namespace InputLimits {

constexpr qint64 kDefaultBytes = 4 * 1024 * 1024;
constexpr qint64 kDefaultAsrResultBytes = 64 * 1024 * 1024;
constexpr int kDefaultMessageTextChars = 20000;
constexpr int kDefaultFaqCategories = 200;
constexpr int kDefaultFaqQuestions = 200;
constexpr int kDefaultFaqAnswerChars = 5000;

qint64 JsonReplyBytes();
qint64 ConfigFileBytes();
// The transcript of a long meeting is several MiB: "Limits/AsrResultMaxBytes", 64 MiB by default.
qint64 AsrResultBytes();
int MessageTextChars();
int FaqCategories();
int FaqQuestions();
int FaqAnswerChars();

} // namespace InputLimits
