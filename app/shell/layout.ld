/* Where the program's sections lie, so that start-up reads few pages: a page read maps its neighbours with it.
   The call stubs, which every call into a library goes through, lie right before the code that start-up runs (which
   the function order puts first), not after all the code, among functions that seldom run. */
SECTIONS {
  .init : { KEEP(*(SORT_NONE(.init))) }
  .fini : { KEEP(*(SORT_NONE(.fini))) }
  .plt : { *(.plt) *(.iplt) }
} INSERT BEFORE .text;

/* The tables that only a thrown exception reads lie after the code, in pages of their own, rather than between the
   relocations and the constants that every start reads. */
SECTIONS {
  .eh_frame_hdr : { *(.eh_frame_hdr) }
  .eh_frame : { KEEP(*(.eh_frame)) }
  .gcc_except_table : { *(.gcc_except_table .gcc_except_table.*) }
} INSERT AFTER .text;
