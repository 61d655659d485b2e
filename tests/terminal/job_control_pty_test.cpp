// Signals under a job-control shell: a stop gives the terminal back as it was
// found and fg takes it again for the read that was going on; every signal
// that ends a program leaves the terminal as it was found; Ctrl-C, Ctrl-Z
// and Ctrl-\ are signals while a program works or reads a line, and keys to
// a key read.
#include <signal.h>

#include <string>
#include <utility>
#include <vector>

#include "pc_rows.hpp"
#include "pty_program.hpp"

using terminal_testing::ended_by;
using terminal_testing::exit_status;
using terminal_testing::pc_terminal_bytes;
using terminal_testing::pty_program;
using terminal_testing::visible;

namespace {

const std::string operator_prompt = "enter    sign      enter   q   for exit \r\n";

// calcloop's dialogue up to its first operator prompt, with 1 and 2.
testing::AssertionResult reaches_operator_read(pty_program& calcloop) {
  auto reached = calcloop.answers({{"enter    a\r\n", 1, "1\r"}, {"enter    b\r\n", 1, "2\r"}});
  if (reached) reached = calcloop.shows(operator_prompt);
  if (reached) reached = calcloop.reads_keys();
  return reached;
}

}  // namespace

TEST(PtyJobControl, AStopDuringAKeyReadGivesTheTerminalBackAndFgGoesOnReadingKeys) {
  for (const int stop : {SIGTSTP, SIGTTIN, SIGTTOU}) {
    SCOPED_TRACE(strsignal(stop));
    pty_program keycount("keycount");
    ASSERT_TRUE(keycount.reads_keys());
    keycount.type("a");
    ASSERT_TRUE(keycount.shows("a"));
    keycount.send_signal(stop);
    ASSERT_TRUE(keycount.stopped());
    EXPECT_TRUE(keycount.settings_as_found()) << "while stopped";
    ASSERT_TRUE(keycount.resumed());
    ASSERT_TRUE(keycount.reads_keys());
    keycount.type("b");
    EXPECT_TRUE(keycount.shows("ab"));
    keycount.type("c.z");
    EXPECT_TRUE(keycount.ended_as(exit_status('z')));
    EXPECT_EQ(visible(keycount.output_after_clear()), visible("abc.  tedad character=3"));
  }
}

// The terminal stops the program on Ctrl-Z while it reads a line; fg draws
// what was typed afresh on a new row at once, since the screen may have
// changed meanwhile, and the line goes on there.
TEST(PtyJobControl, CtrlZDuringALineReadStopsAndFgGoesOnWithTheLine) {
  pty_program expoloop("expoloop");
  ASSERT_TRUE(expoloop.answers({{"  enter paye\r\n", 1, "2"}, {"  enter paye\r\n2", 1, "\x1a"}}));
  ASSERT_TRUE(expoloop.stopped());
  EXPECT_TRUE(expoloop.settings_as_found()) << "while stopped";
  ASSERT_TRUE(expoloop.resumed());
  ASSERT_TRUE(expoloop.holds_terminal());
  EXPECT_TRUE(expoloop.screen_shows({"  enter paye", "2", "2"}, 1, 2)) << "before a key";
  expoloop.type("3\r");
  ASSERT_TRUE(expoloop.answers({{"  enter tavan\r\n", 1, "2\r"}, {"hasel=529", 1, "z"}}));
  EXPECT_TRUE(expoloop.ended_as(exit_status('z')));
  EXPECT_TRUE(expoloop.screen_shows(
      {"  enter paye", "2", "23", "  enter tavan", "2", "  paye=23  tavan=2  hasel=529"}, 29, 5));
}

// After fg the line typed before the stop, 83 characters over two rows, is
// drawn afresh on a new row at once; Backspace and Ctrl-U then
// edit those rows and never climb above them, and the line read is what the
// screen shows.
TEST(PtyJobControl, AfterCtrlZAndFgTheLineIsDrawnAfreshAndEditedInItsNewRows) {
  const std::string eighty(80, 'a');
  const std::string typed = eighty + "bcd";
  const std::string kept(79, 'a');
  const struct {
    const char* what;
    std::string keys;
    std::vector<std::string> new_rows;
    int column;
    std::string line;
  } cases[] = {
      {"4 Backspaces", std::string(4, '\x7f'), {kept}, 79, kept},
      {"more Backspaces than characters", std::string(90, '\x7f'), {}, 0, ""},
      {"Ctrl-U", "\x15", {}, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pty_program lowline("lowline");
    ASSERT_TRUE(lowline.answers({{"enter string\r\n", 1, typed}, {"bcd", 1, "\x1a"}}));
    ASSERT_TRUE(lowline.stopped());
    ASSERT_TRUE(lowline.resumed());
    ASSERT_TRUE(lowline.holds_terminal());
    ASSERT_TRUE(lowline.screen_shows({"enter string", eighty, "bcd", eighty, "bcd"}, 3, 4)) << "before a key";
    lowline.type(c.keys);
    std::vector<std::string> rows = {"enter string", eighty, "bcd"};
    rows.insert(rows.end(), c.new_rows.begin(), c.new_rows.end());
    EXPECT_TRUE(lowline.screen_shows(rows, c.column, 3));
    lowline.type("yz\r");
    const std::string line = c.line + "yz";
    ASSERT_TRUE(lowline.shows(pc_terminal_bytes(line + "\n" + line + "\n")));
    lowline.type("z");
    EXPECT_TRUE(lowline.ended_as(exit_status('z')));
  }
}

// A Ctrl-Z typed right behind the operator key, while the key read keeps
// the signal keys, stops calcloop when the next line read takes it; after
// fg that line, still empty, starts on a new row.
TEST(PtyJobControl, CtrlZTypedDuringAKeyReadStopsAtTheNextLineRead) {
  pty_program calcloop("calcloop");
  ASSERT_TRUE(reaches_operator_read(calcloop));
  calcloop.type("+\x1a");
  ASSERT_TRUE(calcloop.stopped());
  EXPECT_TRUE(calcloop.settings_as_found()) << "while stopped";
  ASSERT_TRUE(calcloop.resumed());
  ASSERT_TRUE(calcloop.holds_terminal());
  calcloop.type("7\r");
  ASSERT_TRUE(calcloop.answers({{"enter    b\r\n", 2, "8\r"}, {operator_prompt, 2, "q"}}));
  EXPECT_TRUE(calcloop.ended_as(exit_status(0)));
  EXPECT_EQ(visible(calcloop.output_after_clear()),
            visible("\r\nenter    a\r\n1\r\nenter    b\r\n2\r\n" + operator_prompt +
                    "a+b=3\r\nenter    a\r\n\r\n7\r\nenter    b\r\n8\r\n" + operator_prompt));
}

// Ctrl-C and Ctrl-\ typed right behind the operator key end calcloop when
// the next line read takes them.
TEST(PtyJobControl, ASignalKeyTypedDuringAKeyReadActsAtTheNextLineRead) {
  for (const auto& [key, signal] : {std::pair{"\x03", SIGINT}, std::pair{"\x1c", SIGQUIT}}) {
    SCOPED_TRACE(strsignal(signal));
    pty_program calcloop("calcloop");
    ASSERT_TRUE(reaches_operator_read(calcloop));
    calcloop.type(std::string("+") + key);
    EXPECT_TRUE(calcloop.ended_as(ended_by(signal)));
    EXPECT_EQ(visible(calcloop.output_after_clear()),
              visible("\r\nenter    a\r\n1\r\nenter    b\r\n2\r\n" + operator_prompt + "a+b=3\r\nenter    a\r\n"));
  }
}

TEST(PtyJobControl, CtrlCEndsGoldenseqWhileItWorksAndAtItsLinePrompt) {
  const struct {
    const char* when;
    std::vector<terminal_testing::prompt_answer> dialogue;
  } cases[] = {{"during the work of 45 terms", {{" enter number \r\n", 1, "45\r"}, {"1 1 2", 1, "\x03"}}},
               {"at the prompt, after a digit", {{" enter number \r\n", 1, "4"}, {" enter number \r\n4", 1, "\x03"}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    pty_program goldenseq("goldenseq");
    ASSERT_TRUE(goldenseq.answers(c.dialogue));
    EXPECT_TRUE(goldenseq.ended_as(ended_by(SIGINT)));
  }
}

// Each signal that ends a program by default, sent from outside while it
// waits for a key, ends it still, and the terminal is as it was found.
TEST(PtyJobControl, AnEndingSignalDuringAKeyReadRestoresTheTerminal) {
  // A sanitizer's run-time catches these three itself; without it, as here,
  // the program's own handlers take them.
  const terminal_testing::pty_options options{
      .environment = {"ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0"}};
  for (const int signal : {SIGQUIT, SIGTERM, SIGHUP, SIGINT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE}) {
    SCOPED_TRACE(strsignal(signal));
    pty_program keycount("keycount", options);
    ASSERT_TRUE(keycount.reads_keys());
    keycount.send_signal(signal);
    EXPECT_TRUE(keycount.ended_as(ended_by(signal)));
  }
}

namespace {

// goldenseq at work on 50 terms, which take minutes, stopped by Ctrl-Z after
// its first terms.
testing::AssertionResult stopped_during_the_work(pty_program& goldenseq) {
  auto stopped = goldenseq.answers({{" enter number \r\n", 1, "50\r"}, {"1 1 2", 1, "\x1a"}});
  if (stopped) stopped = goldenseq.stopped();
  if (stopped) stopped = goldenseq.settings_as_found();
  return stopped;
}

}  // namespace

// The terminal is the shell's then: the program ends without touching it.
TEST(PtyJobControl, AnEndingSignalToAStoppedOrBackgroundJobEndsIt) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    for (const bool in_background : {false, true}) {
      SCOPED_TRACE(std::string(strsignal(signal)) + (in_background ? ", in the background" : ", stopped"));
      pty_program goldenseq("goldenseq");
      ASSERT_TRUE(stopped_during_the_work(goldenseq));
      if (in_background) {
        ASSERT_TRUE(goldenseq.continued_in_background());
        goldenseq.send_signal(signal);
      } else {
        // As bash's kill does to a stopped job.
        goldenseq.send_signal(signal);
        goldenseq.send_signal(SIGCONT);
      }
      EXPECT_TRUE(goldenseq.ended_as(ended_by(signal)));
    }
  }
}

// bash's fg sends no SIGCONT to a job already running: the program finds the
// terminal in its line mode and takes it again while it works.
TEST(PtyJobControl, BgThenFgDuringTheWorkTakesTheTerminalAgain) {
  pty_program goldenseq("goldenseq");
  ASSERT_TRUE(stopped_during_the_work(goldenseq));
  ASSERT_TRUE(goldenseq.continued_in_background());
  ASSERT_TRUE(goldenseq.brought_to_foreground());
  ASSERT_TRUE(goldenseq.holds_terminal());
  goldenseq.type("xyz\x03");
  EXPECT_TRUE(goldenseq.ended_as(ended_by(SIGINT)));
  EXPECT_EQ(goldenseq.output().find("xyz"), std::string::npos) << visible(goldenseq.output());
}

// The terminal's own interrupt, suspend and quit characters, set before the
// start, act when a line read takes them after a key read; Ctrl-C, Ctrl-Z
// and Ctrl-\ do not where they are not those characters.
TEST(PtyJobControl, ASignalKeyTypedDuringAKeyReadIsTheTerminalsOwnCharacter) {
  constexpr cc_t ctrl_x = 24;
  const struct {
    const char* terminal;
    std::vector<std::pair<int, cc_t>> characters;
    std::string typed_ahead;
    bool interrupts;
  } cases[] = {
      {"interrupt Ctrl-X, Ctrl-X typed", {{VINTR, ctrl_x}}, "\x18", true},
      {"interrupt Ctrl-X, Ctrl-C typed", {{VINTR, ctrl_x}}, "\x03", false},
      {"suspend disabled, Ctrl-Z typed", {{VSUSP, _POSIX_VDISABLE}}, "\x1a", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.terminal);
    terminal_testing::pty_options options;
    options.characters = c.characters;
    pty_program calcloop("calcloop", options);
    ASSERT_TRUE(reaches_operator_read(calcloop));
    calcloop.type("+" + c.typed_ahead);
    if (c.interrupts) {
      EXPECT_TRUE(calcloop.ended_as(ended_by(SIGINT)));
      continue;
    }
    ASSERT_TRUE(calcloop.answers({{"enter    a\r\n", 2, "7\r"}, {"enter    b\r\n", 2, "8\r"}, {operator_prompt, 2, "q"}}));
    EXPECT_TRUE(calcloop.ended_as(exit_status(0)));
    EXPECT_EQ(visible(calcloop.output_after_clear()),
              visible("\r\nenter    a\r\n1\r\nenter    b\r\n2\r\n" + operator_prompt +
                      "a+b=3\r\nenter    a\r\n7\r\nenter    b\r\n8\r\n" + operator_prompt));
  }
}
