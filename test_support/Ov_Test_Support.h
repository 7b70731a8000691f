#pragma once

// Helpers shared by the test programs of every folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ov_test {

// Gives the current process a standard input at end of file, so that the one-character
// read of a fatal error returns at once instead of waiting for a user.
void Close_Standard_Input();

// The lines every fatal error ends with, after its own message lines.
inline constexpr const char* Fatal_Frame = "**  Program aborted.\n(press return to exit)\n";

// The whole error-stream text of a fatal error raised with a one-line message.
std::string Fatal_Text(const std::string& message);

// The whole error-stream text of a fatal error whose caller wrote `lines` itself
// (each line with its own line end) before raising the error without a message.
std::string Fatal_Text_After(const std::string& lines);

// The folder of real files made elsewhere (../shared/testdata beside the project, or
// $ORVANE_TEST_DATA); empty when it is absent, as in a user's clone.
std::filesystem::path Test_Data_Dir();

// The project's own root folder.
std::filesystem::path Source_Dir();

// The names of the files and folders in the folder as the disk holds them, sorted.
std::vector<std::string> Names_In_Folder(const std::filesystem::path& folder);

}  // namespace ov_test

// Runs `statement` in a child process with standard input at end of file and expects it
// to end with exit status 3 after writing exactly `expected_error_text` to the error stream.
#define EXPECT_OV_FATAL(statement, expected_error_text)                                  \
  EXPECT_EXIT(                                                                           \
      {                                                                                  \
        ::ov_test::Close_Standard_Input();                                               \
        statement;                                                                       \
      },                                                                                 \
      ::testing::ExitedWithCode(3), ::testing::Eq(std::string(expected_error_text)))

// As EXPECT_OV_FATAL, with a matcher for the error-stream text (for texts holding addresses).
#define EXPECT_OV_FATAL_THAT(statement, error_text_matcher)                              \
  EXPECT_EXIT(                                                                           \
      {                                                                                  \
        ::ov_test::Close_Standard_Input();                                               \
        statement;                                                                       \
      },                                                                                 \
      ::testing::ExitedWithCode(3), error_text_matcher)

// Skips the current test with a message when the shared test data folder `subfolder` is absent.
#define OV_SKIP_WITHOUT_TEST_DATA(subfolder)                                             \
  do {                                                                                   \
    if (::ov_test::Test_Data_Dir().empty() ||                                            \
        !std::filesystem::is_directory(::ov_test::Test_Data_Dir() / (subfolder)))        \
      GTEST_SKIP() << "test data folder " << (subfolder) << " is not here; skipped";     \
  } while (0)
