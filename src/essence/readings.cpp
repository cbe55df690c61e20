/*
 * Holds one fixed reading paragraph for each of the numbers 1 to 9, 11 and 22, and hands it out by
 * number through ReadingFor. The texts are constexpr string_views in an anonymous namespace, so
 * they are private to this file and live for the whole run, and any view ReadingFor returns stays
 * valid that long. ResultTextPieces appends whatever view it gets after the explanation, so an
 * empty view leaves that piece holding only the paragraph break.
 */
#include "essence/readings.h"

namespace qx {

namespace {

// One paragraph per number, plain ASCII, no line break: the result window wraps it.
constexpr std::string_view kReading1 =
    "This is a year of new beginnings. Fresh ideas come easily now, and it is the right moment to "
    "start the projects you have put off. Leave old worries behind, as they only hold you back from "
    "what lies ahead. You will meet challenges along the way, but each one you face makes you "
    "stronger and more sure of your own path. Others will look to you to lead, so trust yourself. "
    "Your self-confidence grows with every step you take.";
// Each constant is one literal built by joining adjacent string literals, so no separator is added
// between fragments; the space between two sentences must sit at the end of a fragment, or the
// words run together.
constexpr std::string_view kReading2 =
    "This is good year for staring something new and completing all pending tasks. Your relations "
    "with peers are warm, and friends gladly lend a hand when you ask. Listen to your intuition, "
    "since it guides you well in the choices you make. Partnerships formed now can last a long time. "
    "Working as part of a team brings more than going it alone.";
constexpr std::string_view kReading3 =
    "Many joyful moments are ahead during this very period. Your creativity is strong, and new ways "
    "of expressing yourself come easily. To make the most of it, keep your focus on a few goals and "
    "work on them with discipline. Your moods may swing from high to low without warning. Do not let "
    "them pull you away from your plans.";
constexpr std::string_view kReading4 =
    "This is the ideal time to lay down very strong foundation for the future. Hard work is asked of "
    "you this year, and your discipline will be put to the test more than once. Keep your affairs "
    "well organised, so that nothing important slips through your fingers. Practical thinking serves "
    "you better now than dreams or wishful plans. Do not spend money without good reason, because "
    "what you save today supports what you build tomorrow.";
constexpr std::string_view kReading5 =
    "During this period you will try to start new things with some unique ideas. The number 5 stands "
    "for change, and change comes to you from many sides this year. Speak openly with the people "
    "around you, as good communication opens the door to new opportunities. You will feel a strong "
    "longing for freedom and variety. Take care not to give in to sensual pleasures, for they can "
    "lead you astray.";
constexpr std::string_view kReading6 =
    "You will become more responsible towards you family. Problems at home may need your patience. "
    "Marriage or a close bond may come into focus this year. Others will turn to you for guidance, "
    "and you will guide them well. In business and money matters steady effort pays, and your career "
    "can grow.";
constexpr std::string_view kReading7 =
    "This is a time of inner reflection and contemplation. It is a good period for study and "
    "research, and for learning about subjects that have long interested you. You may wish to spend "
    "more time alone, and this solitude does you good. Looking into your inner self brings answers "
    "that the busy world cannot give. By the end of the year you can expect some success.";
constexpr std::string_view kReading8 =
    "Don't worry, the time has come and you will get the rewards for your hard work one by one. Your "
    "finances improve, and money matters get easier to handle. Plan your steps with care so these "
    "gains last. Keep a balance between work, rest and the people you love. Obstacles may still "
    "appear, but you have the strength to overcome them.";
constexpr std::string_view kReading9 =
    "During this particular period, there can emotional moments for you ahead. Learn whom you can "
    "trust, and give your trust with care. Serving others brings you a deep sense of meaning this "
    "year. It is also a testing period that shows what you are made of. Forgive the past and let it "
    "go, so that you can move on in peace.";
// The master-number readings are reached only when ReduceTotal keeps a total of exactly 11 or 22
// under MasterNumbers::Keep; under Reduce a total of 11 becomes 2 (digit sum 1 + 1) and 22 becomes
// 4, so these two texts are never picked.
constexpr std::string_view kReading11 =
    "This is a period of deeper spiritual insight and possibly even leadership. Friendship and "
    "teamwork carry you forward. Your sensitivity is high, and you may notice psychic abilities you "
    "did not know you had. Follow your intuition, as it rarely leads you astray. Spiritual growth "
    "now builds a secure future.";
constexpr std::string_view kReading22 =
    "You will taste the success and will have fun with your friends and family. This is the time to "
    "strive for your strongest desires and most cherished goals. Serving society in some way will "
    "give your efforts a deeper meaning. Hard work is needed, and a major change may come along with "
    "it. Hold on to your high ideals, and they will carry you through.";
}  // namespace

// Picks the text by an exact match on the value, with no reduction or range check here, so the
// caller must pass an already reduced number. For example, a total of 29 goes 29 to 11 by digit
// sum, then 1 + 1 = 2, under either rule, since Keep only holds a total that is itself 11 or 22.
std::string_view ReadingFor(EssenceNumber number) noexcept {
    switch (number) {
        case 1:
            return kReading1;
        case 2:
            return kReading2;
        case 3:
            return kReading3;
        case 4:
            return kReading4;
        case 5:
            return kReading5;
        case 6:
            return kReading6;
        case 7:
            return kReading7;
        case 8:
            return kReading8;
        case 9:
            return kReading9;
        case 11:
            return kReading11;
        case 22:
            return kReading22;
        // Takes 0, which ReckonNumber returns before the birth, along with every value not listed
        // above; the default-constructed view has size 0.
        default:
            return {};
    }
}

}  // namespace qx
